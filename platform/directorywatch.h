#pragma once

#include "platform/uniquefd.h"

#include <QObject>
#include <memory>
#include <string>

class QSocketNotifier;

// Tells when another program changes one directory: an object made,
// deleted, renamed, written or given other attributes in it, or the
// directory itself deleted or moved (inotify). The directory is named by
// its bytes and may lie deeper than the longest path the kernel takes.
namespace platform {

class DirectoryWatch : public QObject {
    Q_OBJECT

public:
    DirectoryWatch();
    ~DirectoryWatch() override;

    // Watches path (absolute) instead of what was watched before; the
    // changes noticed so far are dropped. False when it cannot be watched.
    bool Watch(const std::string &path);
    void Stop();
    bool Watching() const { return watch_ >= 0; }

signals:
    // Once for every batch of changes the kernel has told.
    void changed();

private:
    void Drain();
    void ReadChanges();

    UniqueFd inotify_;
    std::unique_ptr<QSocketNotifier> notifier_;
    int watch_ = -1;
};

}  // namespace platform
