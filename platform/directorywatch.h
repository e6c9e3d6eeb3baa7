#pragma once

#include "platform/placewatch.h"
#include "platform/uniquefd.h"

#include <QObject>
#include <memory>
#include <optional>
#include <string>

class QSocketNotifier;
struct inotify_event;

// Tells when another program changes one directory: an object made,
// deleted, renamed, written or given other attributes in it, or the
// directory itself deleted or moved (inotify). The directory is named by
// its bytes and may lie deeper than the longest path the kernel takes.
// Its parent is watched for the directory's own renames, so a new name
// within the same parent is known; nothing is held open, so the watch
// never keeps a file system from being unmounted. A directory of a network
// place is also asked of its server now and then (platform/placewatch.h),
// where changes are made that inotify never hears of.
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
    // The directory's path (absolute, without a trailing "/") after another
    // program renamed it within its parent; nothing while it was not
    // renamed, or moved elsewhere.
    std::optional<std::string> RenamedTo() const { return renamedTo_; }

signals:
    // Once for every batch of changes the kernel has told.
    void changed();

private:
    void Drain();
    void ReadChanges();
    bool SeeParentEvent(const struct inotify_event &event);

    UniqueFd inotify_;
    PlaceWatch place_;
    std::unique_ptr<QSocketNotifier> notifier_;
    int watch_ = -1;
    int parentWatch_ = -1;
    std::string parent_, name_;  // where the directory was when watched
    uint32_t moveCookie_ = 0;    // of its move out of the parent, 0 for none
    std::optional<std::string> renamedTo_;
};

}  // namespace platform
