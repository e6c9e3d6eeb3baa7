#pragma once

#include "model/vec3.h"

// The camera's arithmetic, free of windows and OpenGL: the goal and easing
// of auto-move, the turn of auto-look, the view vectors handed to the
// look-at transform, and the speeds of the keyboard camera.

// Where auto-move takes the camera for a current object drawn at target.
struct AutoMoveSetting {
    bool matrixLayout = true;
    int depth = 0;
    float followDistance = 25.0f;
};
// The goal of auto-move. In the Planetary layout inside a directory an
// object on the vertical axis gives no direction to keep the distance
// along; the goal is then the camera's own position (it stays where it is).
Vec3 AutoMoveGoal(Vec3 target, Vec3 cameraPos, AutoMoveSetting setting);
// One step of auto-move: a sixteenth of the way to the goal.
Vec3 AutoMoveStep(Vec3 cameraPos, Vec3 goal);

// One step of auto-look: yaw and pitch turn an eighth of the way towards
// the object at target as seen from eye; yaw goes the short way round and
// stays within [-180, 180].
struct Heading {
    float yaw = 0;
    float pitch = 0;
};
Heading AutoLookStep(Heading heading, Vec3 eye, Vec3 target);

// The eye, centre and up vectors of the view from cameraPos with a heading.
struct ViewVectors {
    Vec3 eye, lookAt, sidePoint, up;
};
ViewVectors BuildViewVectors(Vec3 cameraPos, Heading heading);

// The keys and buttons the keyboard camera reads in one frame.
struct CameraKeys {
    bool ctrl = false;
    bool numPlus = false, numMinus = false;      // follow distance
    bool insert = false, del = false;            // lift up, down
    bool home = false, end = false;              // towards -z, +z
    bool period = false, comma = false;          // strafe right, left
    bool up = false, down = false;               // forward, back
    bool left = false, right = false;            // turn left, right
    bool pageUp = false, pageDown = false;       // tilt up, down
    bool rightButton = false;                    // fly along the view
};

// The camera state the keyboard camera moves.
struct CameraRig {
    Vec3 cameraPos;
    Heading heading;
    float liftSpeed = 0, depthSpeed = 0, strafeSpeed = 0, forwardSpeed = 0, turnSpeed = 0;
    float tiltSpeed = 0;
    float flySpeed = 0.5f;
    float followDistance = 25.0f;
};

// One frame of the keyboard camera (after the frame was drawn with view, the
// vectors of the last camera step). Returns the new Ctrl camera mode: Ctrl
// is held and no zoom step was made.
bool KeyboardCameraStep(CameraRig &rig, const CameraKeys &keys, const ViewVectors &view, float levelGap);

// Pitch kept within [-90, 90].
float ClampPitch(float pitch);
