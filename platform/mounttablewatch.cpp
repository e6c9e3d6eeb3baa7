#include "platform/mounttablewatch.h"

#include <QSocketNotifier>
#include <fcntl.h>
#include <poll.h>

namespace platform {

MountTableChanges::MountTableChanges() : table_(open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC)) {}

bool MountTableChanges::Changed()
{
    if (!table_.Valid())
        return false;
    pollfd watched{table_.Get(), POLLPRI, 0};
    return poll(&watched, 1, 0) == 1 && (watched.revents & (POLLPRI | POLLERR)) != 0;
}

MountTableWatch::MountTableWatch()
{
    if (!changes_.Valid())
        return;
    notifier_ = std::make_unique<QSocketNotifier>(changes_.Fd(), QSocketNotifier::Exception);
    // The event loop's own poll has taken the change the kernel reported.
    connect(notifier_.get(), &QSocketNotifier::activated, this, &MountTableWatch::changed);
}

MountTableWatch::~MountTableWatch() = default;

}  // namespace platform
