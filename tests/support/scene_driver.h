#pragma once

#include "app/forma.h"
#include "model/vec3.h"
#include "view3d/sceneview.h"

#include <QPoint>
#include <QRect>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Driving the running application (started with StartApplication) as the
// user does, and reading back what it shows.

// The event log's texts without their time stamps, from line `from` on.
QStringList LogTexts(int from = 0);
int LogLineCount();

// A key through the main window's key handler, with the virtual-key number;
// returns the key as the handler left it (it may rewrite it).
uint16_t PressKey(int virtualKey, ShiftState shift = ShiftNone);
// A real key press and release on the scene window.
void TypeKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// A listed record to write directly, where a test sets up a picture (a name,
// a size, a mark) that no directory read gives; the program itself changes
// records only through the navigator's operations.
DirEntry &RecordToSetUp(int index);

std::string CurrentName();
std::vector<std::string> ListedNames();
int IndexOfName(const std::string &name);  // -1 when not listed

// Frames as the frame loop draws them: the scene's step (objects ease, the
// camera steps, the drives spin), then a render pass.
void StepFrames(int frames);
// Draws until every entry and drive stands at its layout place.
void SettleObjects();
// Auto-move and auto-look off, every speed 0, the camera at a place.
void FreezeCamera(Vec3 position, float yaw, float pitch);
// The heading that looks from one point at another.
void LookAt(Vec3 from, Vec3 to, float &yaw, float &pitch);

// Where a world point appears in the scene window, in the viewport's device
// pixels from its bottom left corner, and its depth (0 near ... 1 far), with
// the matrices a scene pass draws with.
std::array<double, 3> WindowPointOf(Vec3 world);
// The whole viewport as the last pass drew it into the back buffer, RGBA
// rows from the bottom.
std::vector<unsigned char> ReadFrame();
// Where a world point appears on the scene, in the main window's client
// coordinates the mouse handlers receive.
QPoint ClientPointOf(Vec3 world);
// Real left-button clicks on the scene window at a client point.
void ClickScene(QPoint clientPoint);
void DoubleClickScene(QPoint clientPoint);

// Takes the keyboard away from every window of the application by giving
// it to a window of another X client, so that the application becomes
// inactive, also under a window manager; and gives it back to the scene.
bool DeactivateApplication();
bool ReactivateApplication();
// Deactivates the application with the other client's window laid over an
// area of the screen, filled with a colour (0xRRGGBB) where one is given;
// UncoverScreen takes that window off the screen again, leaving the
// keyboard with no window, so the application stays inactive.
bool DeactivateApplicationUnder(QRect screenArea, std::optional<uint32_t> colour);
void UncoverScreen();
// Gives the keyboard to the main window's own top-level window, as a window
// manager does when it activates the window (not to the scene inside it).
bool GiveKeyboardToMainWindow();
