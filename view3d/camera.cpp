// The camera: the step that follows and faces the current object, the
// keyboard camera with its speeds, the mouse look and flight, and the two
// switches of auto-move and auto-look.
#include "app/forma.h"
#include "view3d/cameramath.h"
#include "view3d/cursor.h"
#include "view3d/keymap.h"

#include <QAction>

bool ctrlCameraMode = false;
bool lookDragActive = false;
bool rightButtonDown = false;
int32_t mouseX = 0, mouseY = 0;
int32_t lastDragX = 0, lastDragY = 0;

namespace {

bool leftButtonDown = false;  // a left press on the scene not yet released

// The drawn position of the current object: the current entry inside a
// directory, the current drive at the drive level. An empty listing has
// no current object.
bool CurrentObjectPosition(const TForma &form, Vec3 &position)
{
    const Navigator &nav = form.Nav();
    if (nav.Depth() > 0) {
        if (!nav.HasCurrent())
            return false;
        position = nav.Current().drawPos;
        return true;
    }
    const DriveTable &drives = nav.Drives();
    if (drives.currentDrive < 0 || drives.currentDrive >= drives.driveCount)
        return false;
    position = drives.drawPos[size_t(drives.currentDrive)];
    return true;
}

bool CameraDrivenByHand() { return lookDragActive || rightButtonDown || ctrlCameraMode; }

CameraRig RigOf(const TForma &form)
{
    CameraRig rig;
    rig.cameraPos = form.cameraPos;
    rig.heading = {form.yaw, form.pitch};
    rig.liftSpeed = form.liftSpeed;
    rig.depthSpeed = form.depthSpeed;
    rig.strafeSpeed = form.strafeSpeed;
    rig.forwardSpeed = form.forwardSpeed;
    rig.turnSpeed = form.turnSpeed;
    rig.tiltSpeed = form.tiltSpeed;
    rig.flySpeed = form.flySpeed;
    rig.followDistance = form.followDistance;
    return rig;
}

void StoreRig(TForma &form, const CameraRig &rig)
{
    form.cameraPos = rig.cameraPos;
    form.yaw = rig.heading.yaw;
    form.pitch = rig.heading.pitch;
    form.liftSpeed = rig.liftSpeed;
    form.depthSpeed = rig.depthSpeed;
    form.strafeSpeed = rig.strafeSpeed;
    form.forwardSpeed = rig.forwardSpeed;
    form.turnSpeed = rig.turnSpeed;
    form.tiltSpeed = rig.tiltSpeed;
    form.flySpeed = rig.flySpeed;
    form.followDistance = rig.followDistance;
}

CameraKeys HeldCameraKeys()
{
    CameraKeys keys;
    keys.ctrl = CtrlHeld();
    keys.numPlus = KeyHeld(VK_ADD);
    keys.numMinus = KeyHeld(VK_SUBTRACT);
    keys.insert = KeyHeld(VK_INSERT);
    keys.del = KeyHeld(VK_DELETE);
    keys.home = KeyHeld(VK_HOME);
    keys.end = KeyHeld(VK_END);
    keys.period = KeyHeld(VK_OEM_PERIOD);
    keys.comma = KeyHeld(VK_OEM_COMMA);
    keys.up = KeyHeld(VK_UP);
    keys.down = KeyHeld(VK_DOWN);
    keys.left = KeyHeld(VK_LEFT);
    keys.right = KeyHeld(VK_RIGHT);
    keys.pageUp = KeyHeld(VK_PRIOR);
    keys.pageDown = KeyHeld(VK_NEXT);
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

void TForma::CameraStep()
{
    Vec3 target;
    bool hasTarget = CurrentObjectPosition(*this, target);
    if (hasTarget && actions_.autoMoveAction->isChecked() && !CameraDrivenByHand() && objectsSettled) {
        Vec3 goal = AutoMoveGoal(target, cameraPos, {matrixLayout, Nav().Depth(), followDistance});
        cameraPos = AutoMoveStep(cameraPos, goal);
    }
    if (hasTarget && actions_.autoLookAction->isChecked() && !CameraDrivenByHand()) {
        Heading heading = AutoLookStep({yaw, pitch}, eye, target);
        yaw = heading.yaw;
        pitch = heading.pitch;
    }
    ViewVectors view = BuildViewVectors(cameraPos, {yaw, pitch});
    eye = view.eye;
    lookAt = view.lookAt;
    sidePoint = view.sidePoint;
    up = view.up;
}

void TForma::KeyboardCamera()
{
    CameraKeys keys = HeldCameraKeys();
    ShowCameraCursor(*this, keys.ctrl);
    CameraRig rig = RigOf(*this);
    ctrlCameraMode = KeyboardCameraStep(rig, keys, {eye, lookAt, sidePoint, up}, levelGap);
    StoreRig(*this, rig);
}

void TForma::ToggleAutoMove() { ToggleSwitch(actions_.autoMoveAction, actions_.autoMoveButton); }
void TForma::ToggleAutoLook() { ToggleSwitch(actions_.autoLookAction, actions_.autoLookButton); }

// Dragging with the left button turns the camera; the first move of a drag
// only starts it.
void TForma::FormMouseMove(ShiftState, int x, int y)
{
    mouseX = x;
    mouseY = y;
    if (!leftButtonDown) {
        lookDragActive = false;
        return;
    }
    if (lookDragActive) {
        Loguj(QStringLiteral("Left = %1, Top = %2").arg(this->x()).arg(this->y()));
        Loguj(QStringLiteral("X = %1, Y = %2").arg(x).arg(y));
        yaw -= 0.05f * float(x - lastDragX);
        pitch = ClampPitch(pitch - 0.05f * float(y - lastDragY));
    } else {
        lookDragActive = true;
    }
    lastDragX = x;
    lastDragY = y;
}

void TForma::FormMouseDown(MouseButton button, ShiftState, int x, int y)
{
    mouseX = x;
    mouseY = y;
    Loguj(QStringLiteral("Mouse down, X = %1, Y = %2").arg(x).arg(y));
    if (button == MouseButton::Left)
        leftButtonDown = true;
    if (button == MouseButton::Right)
        rightButtonDown = true;
}

void TForma::FormMouseUp(MouseButton button, ShiftState, int, int)
{
    if (button == MouseButton::Left)
        leftButtonDown = false;
    if (button == MouseButton::Right)
        rightButtonDown = false;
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
