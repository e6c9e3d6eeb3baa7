// The camera's drivers outside the step: the keyboard camera with its
// speeds, the mouse look and flight, and the two switches of auto-move and
// auto-look.
#include "view3d/sceneinput.h"

#include "view3d/sceneview.h"

#include "view3d/cameramath.h"
#include "view3d/keymap.h"

#include <QWidget>

namespace {

CameraKeys HeldCameraKeys(const HeldKeys &held, bool rightButtonDown)
{
    CameraKeys keys;
    keys.ctrl = held.CtrlHeld();
    keys.numPlus = held.KeyHeld(VK_ADD);
    keys.numMinus = held.KeyHeld(VK_SUBTRACT);
    keys.insert = held.KeyHeld(VK_INSERT);
    keys.del = held.KeyHeld(VK_DELETE);
    keys.home = held.KeyHeld(VK_HOME);
    keys.end = held.KeyHeld(VK_END);
    keys.period = held.KeyHeld(VK_OEM_PERIOD);
    keys.comma = held.KeyHeld(VK_OEM_COMMA);
    keys.up = held.KeyHeld(VK_UP);
    keys.down = held.KeyHeld(VK_DOWN);
    keys.left = held.KeyHeld(VK_LEFT);
    keys.right = held.KeyHeld(VK_RIGHT);
    keys.pageUp = held.KeyHeld(VK_PRIOR);
    keys.pageDown = held.KeyHeld(VK_NEXT);
    keys.rightButton = rightButtonDown;
    return keys;
}

}  // namespace

void SceneInput::KeyboardCamera()
{
    PointerState &pointer = scene_.pointer;
    CameraKeys keys = HeldCameraKeys(scene_.heldKeys, pointer.rightButtonDown);
    SetCameraCursor(keys.ctrl);
    pointer.ctrlCameraMode = KeyboardCameraStep(scene_.camera, keys, scene_.camera.view, layout_.levelGap);
}

// The cross while Ctrl is held, else the hand point; asked for only on a
// change of the window's cursor, since this runs every frame.
void SceneInput::SetCameraCursor(bool ctrl)
{
    Qt::CursorShape shape = ctrl ? Qt::CrossCursor : Qt::PointingHandCursor;
    if (area_->window()->cursor().shape() != shape)
        emit view_.cursorWanted(shape);
}

// Dragging with the left button turns the camera; the first move of a drag
// only starts it.
void SceneInput::MouseMove(ShiftState, int x, int y)
{
    PointerState &pointer = scene_.pointer;
    pointer.mouseX = x;
    pointer.mouseY = y;
    if (!pointer.leftButtonDown) {
        pointer.lookDragActive = false;
        return;
    }
    if (pointer.lookDragActive) {
        const QWidget &window = *area_->window();
        emit view_.logLine(QStringLiteral("Left = %1, Top = %2").arg(window.x()).arg(window.y()));
        emit view_.logLine(QStringLiteral("X = %1, Y = %2").arg(x).arg(y));
        Heading &heading = scene_.camera.heading;
        heading.yaw -= 0.05f * float(x - pointer.lastDragX);
        heading.pitch = ClampPitch(heading.pitch - 0.05f * float(y - pointer.lastDragY));
    } else {
        pointer.lookDragActive = true;
    }
    pointer.lastDragX = x;
    pointer.lastDragY = y;
}

void SceneInput::MouseDown(MouseButton button, ShiftState, int x, int y)
{
    PointerState &pointer = scene_.pointer;
    pointer.mouseX = x;
    pointer.mouseY = y;
    emit view_.logLine(QStringLiteral("Mouse down, X = %1, Y = %2").arg(x).arg(y));
    if (button == MouseButton::Left)
        pointer.leftButtonDown = true;
    if (button == MouseButton::Right)
        pointer.rightButtonDown = true;
}

void SceneInput::MouseUp(MouseButton button, ShiftState, int, int)
{
    if (button == MouseButton::Left)
        scene_.pointer.leftButtonDown = false;
    if (button == MouseButton::Right)
        scene_.pointer.rightButtonDown = false;
}

void SceneInput::MouseWheelDown(ShiftState shift)
{
    emit view_.logLine(QStringLiteral("Wheel down..."));
    uint16_t key = VK_DOWN;
    KeyDown(key, shift);
}

void SceneInput::MouseWheelUp(ShiftState shift)
{
    emit view_.logLine(QStringLiteral("Wheel up..."));
    uint16_t key = VK_UP;
    KeyDown(key, shift);
}
