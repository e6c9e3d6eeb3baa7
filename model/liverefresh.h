#pragma once

#include "platform/directorywatch.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <string>

// Asks for a re-read when another program changes the shown directory,
// with the changes merged: the first change of a quiet spell is answered
// after a short settling time, and then at most one re-read comes every
// half second however many changes arrive. A rename of the directory
// itself is told instead, with its new place. Only while the program is
// active: while another application is, nothing is watched (the re-read
// on return covers what happened meanwhile).
class LiveRefresh : public QObject {
    Q_OBJECT

public:
    static constexpr int SettleMs = 100;
    static constexpr int IntervalMs = 500;

    LiveRefresh();

    // The shown directory (absolute, ending in "/"), or "" for none (the
    // drive level). Called after every read of it: what changed before
    // the read is in the read.
    void Show(const std::string &directory);
    void SetActive(bool active);

signals:
    void refreshDue();
    // Another program renamed the shown directory within its parent: it is
    // now at directory (absolute, ending in "/").
    void shownDirectoryRenamed(const std::string &directory);

private:
    void Rewatch();
    void Changed();
    void Fire();

    platform::DirectoryWatch watch_;
    QTimer timer_;
    QElapsedTimer sinceFired_;
    std::string directory_;
    bool active_ = true;
};
