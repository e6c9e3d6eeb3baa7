#include "tests/support/app_fixture.h"

#include "app/forma.h"
#include "app/startup.h"
#include "panel/fmmanazer.h"
#include "tests/support/tree_support.h"

#include <QComboBox>
#include <QTest>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

void StartApplication(const std::string &startDirectory)
{
    if (Forma)
        return;
    CreateWindows(startDirectory);
    if (!QTest::qWaitForWindowExposed(Forma))
        throw std::runtime_error("main window not exposed");
    Forma->activateWindow();
    Forma->windowHandle()->requestActivate();
    (void)QTest::qWaitForWindowActive(Forma);
    if (!QTest::qWaitFor([] { return Forma->frameLoop.firstPaintDone; }, 10000))
        throw std::runtime_error("first paint not done");
    // Until the first buffer swaps the scene window's buffers are not yet
    // sized for drawing and reading back.
    if (!QTest::qWaitFor([] { return Forma->framesDrawn > 2; }, 10000))
        throw std::runtime_error("no frames drawn");
}

void StopApplication()
{
    if (!Forma)
        return;
    DestroyWindows();
    QCoreApplication::processEvents();
}

void StartFreshApplication()
{
    StopApplication();
    StartApplication();
}

Navigator &Nav() { return Forma->Nav(); }

void OpenInCurrentView(const std::string &path)
{
    DriveTable &drives = Nav().Drives();
    int view = drives.ActiveView();
    drives.viewPath[size_t(view)] = path;
    drives.viewPathDrive[size_t(view)] = 0;
    drives.viewDrive[size_t(view)] = 0;
    Forma->ReReadView();
}

void RunFrames(int milliseconds)
{
    Forma->RequestFrame();
    QTest::qWait(milliseconds);
}

ScratchDir::ScratchDir(const std::string &base)
{
    std::string pattern = base + "/orvanto-test-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed in " + base);
    chmod(pattern.c_str(), 0755);
    path_ = pattern + "/";
}

ScratchDir::~ScratchDir()
{
    // Also trees a test left deep, locked or full of links.
    RemoveTree(path_);
}

std::string ScratchDir::AddFile(const std::string &name, long long size, time_t mtime) const
{
    std::string full = path_ + name;
    int fd = open(full.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ftruncate(fd, size) != 0)
        throw std::runtime_error("cannot create " + full);
    close(fd);
    SetModificationTime(full, mtime);
    return full;
}

std::string ScratchDir::AddDir(const std::string &name) const
{
    std::string full = path_ + name;
    if (mkdir(full.c_str(), 0755) != 0)
        throw std::runtime_error("cannot create " + full);
    return full + "/";
}
