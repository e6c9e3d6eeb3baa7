#pragma once

#include "tests/support/scratch_dir.h"

#include <string>
#include <vector>

class Navigator;
class ProgramWindows;
class SceneView;
class TFmAttr;
class TFmDialog;
class TFmManazer;
class TForma;
class TfmVyber;

// Starts the whole application the way main() does: the windows in their
// order (with startDirectory, when given, open in the first view), the main
// window shown and active, its first paint done and its first frames drawn.
// Its drives are the root file system and a drive at each of driveRoots
// (TestDrives), whatever the machine has mounted. While it runs, further
// calls return at once; tests that need a fresh start stop it in their
// tear-down. With withNetworkMounts the drives also hold the network mounts
// of the session (for tests beside a share of their own).
void StartApplication(const std::string &startDirectory = std::string(),
                      const std::vector<std::string> &driveRoots = {}, bool withNetworkMounts = false);
// Destroys the windows in reverse order, as at the end of main(); the test
// program's main() calls it after the last test.
void StopApplication();
// Stops the application another test may have left running and starts it
// again, so that a test begins from the state every run starts with.
void StartFreshApplication();
bool ApplicationRunning();
// The running application's windows and parts.
ProgramWindows &Windows();
TForma &MainWindow();
SceneView &View();
TFmManazer &FilePanel();
TfmVyber &SelectionDialog();
TFmAttr &AttributeDialog();
TFmDialog &InputDialog();
Navigator &Nav();
// Starts the application afresh with one more drive, whose root is an
// existing directory ending in "/", beside those added since the last
// start; returns its index in the drive table and the drive box.
int AddDrive(const std::string &root);
// Makes path (ending in "/", on the root file system's drive) the directory
// of the current view and reads it, as a view switch does.
void OpenInCurrentView(const std::string &path);
// Wakes the frame loop and runs the event loop for a while, so that frames
// get drawn (the loop goes on by itself while something moves).
void RunFrames(int milliseconds);
