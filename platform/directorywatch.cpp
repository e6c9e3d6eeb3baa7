#include "platform/directorywatch.h"

#include "platform/fstree.h"

#include <QSocketNotifier>
#include <sys/inotify.h>

namespace platform {
namespace {

constexpr uint32_t Changes = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_MODIFY | IN_ATTRIB |
                             IN_CLOSE_WRITE | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

// The watches of the parent: the directory's own renames only.
constexpr uint32_t ParentChanges = IN_MOVED_FROM | IN_MOVED_TO | IN_ONLYDIR;

int AddWatch(int inotify, const std::string &path, uint32_t mask)
{
    // Through the open directory, so that no path length limits the watch.
    UniqueFd dir = OpenDirectoryPath(path.ends_with('/') ? path : path + "/");
    if (!dir.Valid())
        return -1;
    return inotify_add_watch(inotify, ("/proc/self/fd/" + std::to_string(dir.Get())).c_str(), mask);
}

}  // namespace

DirectoryWatch::DirectoryWatch() : inotify_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
    connect(&place_, &PlaceWatch::changed, this, &DirectoryWatch::changed);
    if (!inotify_.Valid())
        return;
    notifier_ = std::make_unique<QSocketNotifier>(inotify_.Get(), QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &DirectoryWatch::ReadChanges);
}

DirectoryWatch::~DirectoryWatch() = default;

bool DirectoryWatch::Watch(const std::string &path)
{
    Stop();
    renamedTo_.reset();
    moveCookie_ = 0;
    if (!inotify_.Valid())
        return false;
    watch_ = AddWatch(inotify_.Get(), path, Changes);
    const std::string bare = path.size() > 1 && path.ends_with('/') ? path.substr(0, path.size() - 1) : path;
    const size_t slash = bare.find_last_of('/');
    if (watch_ >= 0 && bare != "/" && slash != std::string::npos) {
        parent_ = slash == 0 ? "/" : bare.substr(0, slash);
        name_ = bare.substr(slash + 1);
        parentWatch_ = AddWatch(inotify_.Get(), parent_, ParentChanges);
    }
    if (watch_ >= 0)
        place_.Watch(path);
    return watch_ >= 0;
}

void DirectoryWatch::Stop()
{
    place_.Stop();
    for (int *watch : {&watch_, &parentWatch_}) {
        if (*watch >= 0)
            inotify_rm_watch(inotify_.Get(), *watch);
        *watch = -1;
    }
    Drain();
}

void DirectoryWatch::Drain()
{
    alignas(inotify_event) char buffer[16384];
    while (inotify_.Valid() && read(inotify_.Get(), buffer, sizeof buffer) > 0) {
    }
}

// A rename shows in the parent as a move out under the old name and a move
// in under the new one, both with one cookie.
bool DirectoryWatch::SeeParentEvent(const struct inotify_event &event)
{
    const std::string name = event.len > 0 ? std::string(event.name) : std::string();
    if ((event.mask & IN_MOVED_FROM) && name == name_) {
        moveCookie_ = event.cookie;
        return true;
    }
    if ((event.mask & IN_MOVED_TO) && moveCookie_ != 0 && event.cookie == moveCookie_) {
        renamedTo_ = (parent_ == "/" ? "" : parent_) + "/" + name;
        return true;
    }
    return false;
}

void DirectoryWatch::ReadChanges()
{
    alignas(inotify_event) char buffer[16384];
    bool ours = false;
    for (ssize_t got; (got = read(inotify_.Get(), buffer, sizeof buffer)) > 0;) {
        for (ssize_t at = 0; at < got;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            ours = ours || (event->wd == watch_ && watch_ >= 0 && !(event->mask & IN_IGNORED));
            ours = (event->wd == parentWatch_ && parentWatch_ >= 0 && SeeParentEvent(*event)) || ours;
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    if (ours)
        emit changed();
}

}  // namespace platform
