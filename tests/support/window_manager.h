#pragma once

#include <QProcess>

// A window manager (openbox) on the test display for as long as this lives,
// so that windows are framed, activated and given the keyboard as on a
// desktop. Started only where openbox is installed.
class WindowManager {
public:
    WindowManager();
    ~WindowManager();
    WindowManager(const WindowManager &) = delete;
    WindowManager &operator=(const WindowManager &) = delete;

    bool Running() const { return process_.state() == QProcess::Running; }

private:
    QProcess process_;
};
