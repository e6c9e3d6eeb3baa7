#include "platform/directorywatch.h"

#include "platform/fstree.h"

#include <QSocketNotifier>
#include <sys/inotify.h>

namespace platform {
namespace {

constexpr uint32_t Changes = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_MODIFY | IN_ATTRIB |
                             IN_CLOSE_WRITE | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

}  // namespace

DirectoryWatch::DirectoryWatch() : inotify_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
    if (!inotify_.Valid())
        return;
    notifier_ = std::make_unique<QSocketNotifier>(inotify_.Get(), QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &DirectoryWatch::ReadChanges);
}

DirectoryWatch::~DirectoryWatch() = default;

bool DirectoryWatch::Watch(const std::string &path)
{
    Stop();
    if (!inotify_.Valid())
        return false;
    // Through the open directory, so that no path length limits the watch.
    UniqueFd dir = OpenDirectoryPath(path.ends_with('/') ? path : path + "/");
    if (!dir.Valid())
        return false;
    watch_ = inotify_add_watch(inotify_.Get(), ("/proc/self/fd/" + std::to_string(dir.Get())).c_str(), Changes);
    return watch_ >= 0;
}

void DirectoryWatch::Stop()
{
    if (watch_ >= 0)
        inotify_rm_watch(inotify_.Get(), watch_);
    watch_ = -1;
    Drain();
}

void DirectoryWatch::Drain()
{
    alignas(inotify_event) char buffer[16384];
    while (inotify_.Valid() && read(inotify_.Get(), buffer, sizeof buffer) > 0) {
    }
}

void DirectoryWatch::ReadChanges()
{
    alignas(inotify_event) char buffer[16384];
    bool ours = false;
    for (ssize_t got; (got = read(inotify_.Get(), buffer, sizeof buffer)) > 0;) {
        for (ssize_t at = 0; at < got;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            ours = ours || (event->wd == watch_ && watch_ >= 0 && !(event->mask & IN_IGNORED));
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    if (ours)
        emit changed();
}

}  // namespace platform
