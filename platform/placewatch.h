#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <optional>
#include <string>

// Tells when a directory of a network place changes on its server: GVfs's
// file bridge forwards no change made there to inotify, and GIO's backends
// for SFTP, FTP and most shares watch nothing. So the place is asked for
// the directory's modification time every PollMs (one round trip, without
// waiting on it); a new time, or the directory gone, is a change.
namespace platform {

class PlaceWatch : public QObject {
    Q_OBJECT

public:
    static constexpr int PollMs = 2000;

    PlaceWatch();
    ~PlaceWatch() override;

    // Watches the directory at path (absolute) instead of what was watched
    // before, when it lies on GVfs's bridge; false, with nothing watched,
    // for a directory of this machine.
    bool Watch(const std::string &path);
    void Stop();
    // The answer to the last question asked: the directory's modification
    // time, or nothing when the place could not tell (gone: the directory
    // is no more).
    void Answer(std::optional<uint64_t> stamp, bool gone);

signals:
    void changed();

private:
    void Poll();

    QTimer timer_;
    void *file_ = nullptr;         // the GFile of the place
    void *cancellable_ = nullptr;  // the GCancellable of the question asked
    std::optional<uint64_t> stamp_;  // the modification time in microseconds, once known
};

}  // namespace platform
