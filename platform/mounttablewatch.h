#pragma once

#include "platform/uniquefd.h"

#include <QObject>
#include <memory>

class QSocketNotifier;

namespace platform {

// Tells whether the process's mount table changed: the kernel marks an open
// /proc/self/mountinfo with a priority event (POLLPRI) after every mount,
// unmount or move in the process's mount namespace, once per change seen.
class MountTableChanges {
public:
    MountTableChanges();

    bool Valid() const { return table_.Valid(); }
    int Fd() const { return table_.Get(); }
    // Whether the table changed since the last call (or since the start);
    // never waits.
    bool Changed();

private:
    UniqueFd table_;
};

// The same for the event loop: changed() after each change of the mount
// table.
class MountTableWatch : public QObject {
    Q_OBJECT

public:
    MountTableWatch();
    ~MountTableWatch() override;

signals:
    void changed();

private:
    MountTableChanges changes_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace platform
