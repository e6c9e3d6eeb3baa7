#include "view3d/cameramath.h"

#include <algorithm>
#include <cmath>

namespace {

// How a speed grows while its key is held and dies away once it is not.
struct SpeedRule {
    float bound;
    float step;
    float deadZone;
};

constexpr float RadToDeg = 1.0f / DegToRad;
constexpr SpeedRule MoveRule{1.0f, 0.25f, 0.125f};
constexpr SpeedRule TurnRule{2.0f, 0.5f, 0.25f};
constexpr SpeedRule TiltRule{1.0f, 0.5f, 0.25f};
constexpr float ZoomStep = 0.25f;

Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

float HeadingGoal(float yaw, Vec3 toTarget)
{
    float flat = toTarget.x * toTarget.x + toTarget.z * toTarget.z;
    if (!(flat > 0))
        return yaw;
    float goal = std::acos(std::clamp(-toTarget.z / std::sqrt(flat), -1.0f, 1.0f)) * RadToDeg;
    return toTarget.x > 0 ? -goal : goal;
}

float ElevationGoal(float pitch, Vec3 toTarget)
{
    float lengthSquared = toTarget.x * toTarget.x + toTarget.y * toTarget.y + toTarget.z * toTarget.z;
    if (!(lengthSquared > 0))
        return pitch;
    return std::asin(std::clamp(toTarget.y / std::sqrt(lengthSquared), -1.0f, 1.0f)) * RadToDeg;
}

// Nine tenths of the speed, 0 once its size falls below the dead zone.
float Damp(float speed, float deadZone)
{
    speed += speed / -10;
    return std::fabs(speed) < deadZone ? 0 : speed;
}

// The speed rule of one key pair. Returns whether the speed is applied this
// frame: it is not while a key of the pair is held outside the Ctrl camera
// mode (the key then moves the selection instead).
bool UpdateSpeed(float &speed, bool negativeHeld, bool positiveHeld, bool ctrlCameraMode, SpeedRule rule)
{
    if (!negativeHeld && !positiveHeld) {
        speed = Damp(speed, rule.deadZone);
        return true;
    }
    if (!ctrlCameraMode)
        return false;
    if (positiveHeld && speed < rule.bound)
        speed += rule.step;
    if (negativeHeld && speed > -rule.bound)
        speed -= rule.step;
    return true;
}

// Ctrl+NUM+ and Ctrl+NUM- change the follow distance; true when they did.
bool Zoom(float &followDistance, const CameraKeys &keys, float levelGap)
{
    if (keys.numPlus && followDistance < 2 * levelGap) {
        followDistance += ZoomStep;
        return true;
    }
    if (keys.numMinus && followDistance > 0) {
        followDistance -= ZoomStep;
        return true;
    }
    return false;
}

// Ctrl+PageUp and Ctrl+PageDown: the elevation moves only while a key is
// held and stops at once when both are released.
void Tilt(CameraRig &rig, const CameraKeys &keys, bool ctrlCameraMode)
{
    float &pitch = rig.heading.pitch;
    if (keys.pageUp || keys.pageDown) {
        if (ctrlCameraMode) {
            if (keys.pageUp && pitch < 90 && rig.tiltSpeed < TiltRule.bound)
                rig.tiltSpeed += TiltRule.step;
            if (keys.pageDown && pitch > -90 && rig.tiltSpeed > -TiltRule.bound)
                rig.tiltSpeed -= TiltRule.step;
            pitch += rig.tiltSpeed;
        }
    } else {
        rig.tiltSpeed = Damp(rig.tiltSpeed, TiltRule.deadZone);
    }
    pitch = ClampPitch(pitch);
}

// The right mouse button flies along the full view direction, backwards
// with Ctrl.
void Fly(CameraRig &rig, const CameraKeys &keys, const ViewVectors &view)
{
    if (keys.rightButton) {
        if (keys.ctrl) {
            if (rig.flySpeed > -MoveRule.bound)
                rig.flySpeed -= MoveRule.step;
        } else if (rig.flySpeed < MoveRule.bound) {
            rig.flySpeed += MoveRule.step;
        }
    } else if (rig.flySpeed != 0) {
        rig.flySpeed = Damp(rig.flySpeed, MoveRule.deadZone);
    }
    rig.cameraPos = rig.cameraPos + (view.lookAt - view.eye) * rig.flySpeed;
}

}  // namespace

Vec3 AutoMoveGoal(Vec3 target, Vec3 cameraPos, AutoMoveSetting setting)
{
    if (setting.matrixLayout)
        return {target.x, target.y, target.z + setting.followDistance};
    if (setting.depth <= 0)
        return {0, target.y - 9, 0};
    float u = std::sqrt(target.x * target.x + target.z * target.z);
    if (u == 0)
        return cameraPos;
    float scale = (u - setting.followDistance) / u;
    return {target.x * scale, target.y - 1, target.z * scale};
}

Vec3 AutoMoveStep(Vec3 cameraPos, Vec3 goal) { return cameraPos + (goal - cameraPos) * 0.0625f; }

Heading AutoLookStep(Heading heading, Vec3 eye, Vec3 target)
{
    Vec3 toTarget = target - eye;
    float goal = HeadingGoal(heading.yaw, toTarget);
    if (goal - heading.yaw > 180)
        goal -= 360;
    if (goal - heading.yaw < -180)
        goal += 360;
    heading.yaw += (goal - heading.yaw) * 0.125f;
    if (heading.yaw < -180)
        heading.yaw += 360;
    if (heading.yaw > 180)
        heading.yaw -= 360;
    heading.pitch += (ElevationGoal(heading.pitch, toTarget) - heading.pitch) * 0.125f;
    return heading;
}

ViewVectors BuildViewVectors(Vec3 cameraPos, Heading heading)
{
    float sy = std::sin(heading.yaw * DegToRad), cy = std::cos(heading.yaw * DegToRad);
    float sp = std::sin(heading.pitch * DegToRad), cp = std::cos(heading.pitch * DegToRad);
    ViewVectors v;
    v.eye = cameraPos;
    v.lookAt = {v.eye.x - cp * sy, v.eye.y + sp, v.eye.z - cp * cy};
    v.sidePoint = {v.eye.x - cy, v.eye.y, v.eye.z + sy};
    v.up = Cross(v.eye - v.lookAt, v.lookAt - v.sidePoint);
    return v;
}

float ClampPitch(float pitch) { return std::clamp(pitch, -90.0f, 90.0f); }

bool KeyboardCameraStep(CameraRig &rig, const CameraKeys &keys, const ViewVectors &view, float levelGap)
{
    bool ctrlCameraMode = keys.ctrl;
    if (ctrlCameraMode && Zoom(rig.followDistance, keys, levelGap))
        ctrlCameraMode = false;

    Vec3 &pos = rig.cameraPos;
    float sy = std::sin(rig.heading.yaw * DegToRad), cy = std::cos(rig.heading.yaw * DegToRad);
    if (UpdateSpeed(rig.liftSpeed, keys.del, keys.insert, ctrlCameraMode, MoveRule))
        pos.y += rig.liftSpeed;
    if (UpdateSpeed(rig.depthSpeed, keys.end, keys.home, ctrlCameraMode, MoveRule))
        pos.z -= rig.depthSpeed;
    if (UpdateSpeed(rig.strafeSpeed, keys.comma, keys.period, ctrlCameraMode, MoveRule)) {
        pos.x += cy * rig.strafeSpeed;
        pos.z -= sy * rig.strafeSpeed;
    }
    if (UpdateSpeed(rig.forwardSpeed, keys.up, keys.down, ctrlCameraMode, MoveRule)) {
        pos.x += sy * rig.forwardSpeed;
        pos.z += cy * rig.forwardSpeed;
    }
    if (UpdateSpeed(rig.turnSpeed, keys.right, keys.left, ctrlCameraMode, TurnRule))
        rig.heading.yaw += rig.turnSpeed;
    Tilt(rig, keys, ctrlCameraMode);
    Fly(rig, keys, view);
    return ctrlCameraMode;
}
