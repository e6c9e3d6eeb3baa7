// The camera's drivers outside the step: the keyboard camera with its
// speeds, the mouse look and flight, and the two switches of auto-move and
// auto-look.
#include "app/forma.h"
#include "view3d/cameramath.h"
#include "view3d/cursor.h"
#include "view3d/keymap.h"

#include <QAction>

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

// The cross while Ctrl is held, else the hand point; set only on a change,
// since this runs every frame.
void ShowCameraCursor(TForma &form, bool ctrl)
{
    Qt::CursorShape shape = ctrl ? Qt::CrossCursor : Qt::PointingHandCursor;
    if (form.cursor().shape() != shape)
        SetFormCursor(form, shape);
}

void ToggleSwitch(QAction *menuItem, QAction *button)
{
    menuItem->setChecked(!menuItem->isChecked());
    button->setChecked(menuItem->isChecked());
}

}  // namespace

void TForma::KeyboardCamera()
{
    PointerState &pointer = scene.pointer;
    CameraKeys keys = HeldCameraKeys(scene.heldKeys, pointer.rightButtonDown);
    ShowCameraCursor(*this, keys.ctrl);
    pointer.ctrlCameraMode = KeyboardCameraStep(scene.camera, keys, scene.camera.view, levelGap);
}

void TForma::ToggleAutoMove() { ToggleSwitch(actions_.autoMoveAction, actions_.autoMoveButton); }
void TForma::ToggleAutoLook() { ToggleSwitch(actions_.autoLookAction, actions_.autoLookButton); }

// Dragging with the left button turns the camera; the first move of a drag
// only starts it.
void TForma::FormMouseMove(ShiftState, int x, int y)
{
    PointerState &pointer = scene.pointer;
    pointer.mouseX = x;
    pointer.mouseY = y;
    if (!pointer.leftButtonDown) {
        pointer.lookDragActive = false;
        return;
    }
    if (pointer.lookDragActive) {
        Loguj(QStringLiteral("Left = %1, Top = %2").arg(this->x()).arg(this->y()));
        Loguj(QStringLiteral("X = %1, Y = %2").arg(x).arg(y));
        Heading &heading = scene.camera.heading;
        heading.yaw -= 0.05f * float(x - pointer.lastDragX);
        heading.pitch = ClampPitch(heading.pitch - 0.05f * float(y - pointer.lastDragY));
    } else {
        pointer.lookDragActive = true;
    }
    pointer.lastDragX = x;
    pointer.lastDragY = y;
}

void TForma::FormMouseDown(MouseButton button, ShiftState, int x, int y)
{
    PointerState &pointer = scene.pointer;
    pointer.mouseX = x;
    pointer.mouseY = y;
    Loguj(QStringLiteral("Mouse down, X = %1, Y = %2").arg(x).arg(y));
    if (button == MouseButton::Left)
        pointer.leftButtonDown = true;
    if (button == MouseButton::Right)
        pointer.rightButtonDown = true;
}

void TForma::FormMouseUp(MouseButton button, ShiftState, int, int)
{
    if (button == MouseButton::Left)
        scene.pointer.leftButtonDown = false;
    if (button == MouseButton::Right)
        scene.pointer.rightButtonDown = false;
}

void TForma::FormMouseWheelDown(ShiftState shift)
{
    Loguj(QStringLiteral("Wheel down..."));
    uint16_t key = VK_DOWN;
    FormKeyDown(key, shift);
}

void TForma::FormMouseWheelUp(ShiftState shift)
{
    Loguj(QStringLiteral("Wheel up..."));
    uint16_t key = VK_UP;
    FormKeyDown(key, shift);
}
