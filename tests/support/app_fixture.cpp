#include "tests/support/app_fixture.h"

#include "app/forma.h"
#include "app/startup.h"
#include "panel/fmmanazer.h"
#include "platform/networkmounts.h"
#include "tests/support/test_drives.h"
#include "tests/support/tree_support.h"
#include "view3d/sceneview.h"

#include <QComboBox>
#include <QTest>
#include <stdexcept>

namespace {

std::unique_ptr<ProgramWindows> running;
std::vector<std::string> addedDrives;  // the drives of the running application beyond the root file system

}  // namespace

void StartApplication(const std::string &startDirectory, const std::vector<std::string> &driveRoots,
                      bool withNetworkMounts)
{
    if (running)
        return;
    addedDrives = driveRoots;
    DriveSource drives = TestDrives(driveRoots);
    if (withNetworkMounts)
        drives = [drives] { return platform::WithNetworkDrives(drives(), platform::NetworkMounts()); };
    running = std::make_unique<ProgramWindows>(startDirectory, std::string(), drives);
    TForma &form = MainWindow();
    if (!QTest::qWaitForWindowExposed(&form))
        throw std::runtime_error("main window not exposed");
    form.activateWindow();
    form.windowHandle()->requestActivate();
    (void)QTest::qWaitForWindowActive(&form);
    if (!QTest::qWaitFor([] { return View().Loop().firstPaintDone; }, 10000))
        throw std::runtime_error("first paint not done");
    // Until the first buffer swaps the scene window's buffers are not yet
    // sized for drawing and reading back. A window that never becomes active
    // (a compositor without a seat) draws only for its paints.
    const auto framesShown = [&form] {
        return View().FramesDrawn() > 2 || (!form.isActiveWindow() && View().FramesDrawn() > 0);
    };
    if (!QTest::qWaitFor(framesShown, 10000))
        throw std::runtime_error("no frames drawn");
}

void StopApplication()
{
    if (!running)
        return;
    running.reset();
    addedDrives.clear();
    QCoreApplication::processEvents();
}

bool ApplicationRunning() { return running != nullptr; }

ProgramWindows &Windows()
{
    if (!running)
        throw std::runtime_error("the application is not running");
    return *running;
}

TForma &MainWindow() { return Windows().Main(); }
SceneView &View() { return MainWindow().View(); }
TFmManazer &FilePanel() { return Windows().FilePanel(); }
TfmVyber &SelectionDialog() { return Windows().Selection(); }
TFmAttr &AttributeDialog() { return Windows().Attributes(); }
TFmDialog &InputDialog() { return Windows().Input(); }

int AddDrive(const std::string &root)
{
    std::vector<std::string> roots = addedDrives;
    roots.push_back(root);
    StopApplication();
    StartApplication(std::string(), roots);
    const DriveTable &drives = Nav().Drives();
    for (int i = 0; i < drives.driveCount; ++i)
        if (drives.root[size_t(i)] == root)
            return i;
    throw std::runtime_error("no drive at " + root);
}

void StartFreshApplication()
{
    StopApplication();
    StartApplication();
}

Navigator &Nav() { return MainWindow().Nav(); }

void OpenInCurrentView(const std::string &path)
{
    if (!Nav().OpenDirectoryOn(0, path))
        throw std::runtime_error("cannot open " + path);
}

void RunFrames(int milliseconds)
{
    View().RequestFrame();
    QTest::qWait(milliseconds);
}
