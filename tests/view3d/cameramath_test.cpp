#include "view3d/cameramath.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

float Distance(Vec3 a, Vec3 b)
{
    Vec3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// ---- auto-move

TEST(AutoMove, MatrixCameraComesToRestInFrontOfTheObjectClosingASixteenthPerStep)
{
    Vec3 target{7.8f, -5.8f, -20}, camera{25, 25, 50};
    Vec3 goal = AutoMoveGoal(target, camera, {true, 1, 25});
    ExpectNear(goal, {7.8f, -5.8f, 5});
    float gap = Distance(camera, goal);
    for (int step = 1; step <= 200; ++step) {
        camera = AutoMoveStep(camera, goal);
        if (step == 1) {
            EXPECT_NEAR(Distance(camera, goal), gap * 15 / 16, 1e-3f);
        }
    }
    ExpectNear(camera, goal, 1e-3f);
}

TEST(AutoMove, PlanetaryGoalLiesOnTheLineFromTheAxisInsideTheSpiralAndOneUnitLower)
{
    Vec3 goal = AutoMoveGoal({30, -20, -40}, {}, {false, 2, 25});
    ExpectNear(goal, {15, -21, -20});
    // converges there
    Vec3 camera{25, 25, 50};
    for (int step = 0; step < 300; ++step)
        camera = AutoMoveStep(camera, goal);
    ExpectNear(camera, goal, 1e-3f);
}

TEST(AutoMove, PlanetaryDriveLevelGoalIsTheCircleCentreBelowTheDrive)
{
    ExpectNear(AutoMoveGoal({0, 0, -15}, {3, 3, 3}, {false, 0, 25}), {0, -9, 0});
}

TEST(AutoMove, PlanetaryObjectOnTheAxisKeepsTheCameraWhereItIs)
{
    Vec3 camera{4, 5, 6};
    Vec3 goal = AutoMoveGoal({0, -25, 0}, camera, {false, 1, 25});
    ExpectNear(goal, camera);
    Vec3 moved = AutoMoveStep(camera, goal);
    EXPECT_TRUE(std::isfinite(moved.x) && std::isfinite(moved.y) && std::isfinite(moved.z));
    ExpectNear(moved, camera);
}

// ---- auto-look

TEST(AutoLook, TurnsAnEighthOfTheWayTowardsTheObject)
{
    Heading h = AutoLookStep({0, 0}, {0, 0, 0}, {10, 0, 0});  // to the right
    EXPECT_NEAR(h.yaw, -90.0f / 8, 1e-4f);
    h = AutoLookStep({0, 0}, {0, 0, 0}, {-10, 0, 0});  // to the left
    EXPECT_NEAR(h.yaw, 90.0f / 8, 1e-4f);
    h = AutoLookStep({0, 0}, {0, 0, 0}, {0, 10, -10});  // ahead, 45 degrees up
    EXPECT_NEAR(h.yaw, 0, 1e-4f);
    EXPECT_NEAR(h.pitch, 45.0f / 8, 1e-3f);
}

TEST(AutoLook, ObjectAtTheEyeChangesNothing)
{
    Heading h = AutoLookStep({33, -12}, {1, 2, 3}, {1, 2, 3});
    EXPECT_EQ(h.yaw, 33);
    EXPECT_EQ(h.pitch, -12);
}

TEST(AutoLook, HeadingAcrossTheSeamGoesTheShortWayAndStaysInRange)
{
    // Behind and slightly to the left: the heading goal is about +170;
    // from -170 the short way is downwards through -180.
    Vec3 target{-std::sin(170 * DegToRad), 0, -std::cos(170 * DegToRad)};
    Heading h{-170, 0};
    Heading next = AutoLookStep(h, {0, 0, 0}, target);
    EXPECT_LT(next.yaw, -170);
    for (int step = 0; step < 200; ++step) {
        h = AutoLookStep(h, {0, 0, 0}, target);
        EXPECT_GE(h.yaw, -180);
        EXPECT_LE(h.yaw, 180);
    }
    EXPECT_NEAR(h.yaw, 170, 1e-2f);
}

TEST(AutoLook, ElevationGoalStaysWithinTheVertical)
{
    Heading h{0, 0};
    for (int step = 0; step < 300; ++step)
        h = AutoLookStep(h, {0, 0, 0}, {0, 50, 0});  // straight up
    EXPECT_NEAR(h.pitch, 90, 1e-2f);
    EXPECT_LE(h.pitch, 90);
}

// ---- view vectors

TEST(ViewVectors, LookAlongMinusZWithYUpAtRest)
{
    ViewVectors v = BuildViewVectors({1, 2, 3}, {0, 0});
    ExpectNear(v.eye, {1, 2, 3});
    ExpectNear(v.lookAt, {1, 2, 2});
    ExpectNear(v.up, {0, 1, 0});
}

TEST(ViewVectors, PositiveYawTurnsLeftAndPitchLooksUp)
{
    ViewVectors v = BuildViewVectors({0, 0, 0}, {90, 0});
    ExpectNear(v.lookAt, {-1, 0, 0});
    ExpectNear(v.up, {0, 1, 0});
    v = BuildViewVectors({0, 0, 0}, {0, 30});
    ExpectNear(v.lookAt, {0, 0.5f, -std::cos(30 * DegToRad)});
    EXPECT_GT(v.up.y, 0);
}

// ---- keyboard camera

CameraRig StillRig()
{
    CameraRig rig;
    rig.flySpeed = 0;  // no flight left over from the start
    return rig;
}

const ViewVectors RestView = BuildViewVectors({0, 0, 0}, {0, 0});

struct KeyCase {
    const char *name;
    bool CameraKeys::*key;
    Vec3 move;     // camera movement after one frame
    float turn;    // yaw change
    float tilt;    // pitch change
};

class OneFrameWithCtrl : public ::testing::TestWithParam<KeyCase> {};

TEST_P(OneFrameWithCtrl, KeyMovesTheCameraOneStepItsWay)
{
    const KeyCase &c = GetParam();
    CameraRig rig = StillRig();
    CameraKeys keys;
    keys.ctrl = true;
    keys.*c.key = true;
    EXPECT_TRUE(KeyboardCameraStep(rig, keys, RestView, 20));
    ExpectNear(rig.cameraPos, c.move);
    EXPECT_NEAR(rig.heading.yaw, c.turn, 1e-5f);
    EXPECT_NEAR(rig.heading.pitch, c.tilt, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, OneFrameWithCtrl,
    ::testing::Values(KeyCase{"insert_lifts", &CameraKeys::insert, {0, 0.25f, 0}, 0, 0},
                      KeyCase{"delete_sinks", &CameraKeys::del, {0, -0.25f, 0}, 0, 0},
                      KeyCase{"home_goes_to_minus_z", &CameraKeys::home, {0, 0, -0.25f}, 0, 0},
                      KeyCase{"end_goes_to_plus_z", &CameraKeys::end, {0, 0, 0.25f}, 0, 0},
                      KeyCase{"period_strafes_right", &CameraKeys::period, {0.25f, 0, 0}, 0, 0},
                      KeyCase{"comma_strafes_left", &CameraKeys::comma, {-0.25f, 0, 0}, 0, 0},
                      KeyCase{"up_goes_forward", &CameraKeys::up, {0, 0, -0.25f}, 0, 0},
                      KeyCase{"down_goes_back", &CameraKeys::down, {0, 0, 0.25f}, 0, 0},
                      KeyCase{"left_turns_left", &CameraKeys::left, {0, 0, 0}, 0.5f, 0},
                      KeyCase{"right_turns_right", &CameraKeys::right, {0, 0, 0}, -0.5f, 0},
                      KeyCase{"page_up_tilts_up", &CameraKeys::pageUp, {0, 0, 0}, 0, 0.5f},
                      KeyCase{"page_down_tilts_down", &CameraKeys::pageDown, {0, 0, 0}, 0, -0.5f}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(KeyboardCamera, ForwardFollowsTheHeading)
{
    CameraRig rig = StillRig();
    rig.heading.yaw = 90;  // looking along -x
    CameraKeys keys;
    keys.ctrl = keys.up = true;
    KeyboardCameraStep(rig, keys, BuildViewVectors({}, rig.heading), 20);
    ExpectNear(rig.cameraPos, {-0.25f, 0, 0});
}

TEST(KeyboardCamera, SpeedsGrowToTheirBound)
{
    CameraRig rig = StillRig();
    CameraKeys keys;
    keys.ctrl = keys.up = keys.left = true;
    for (int frame = 0; frame < 20; ++frame)
        KeyboardCameraStep(rig, keys, RestView, 20);
    EXPECT_FLOAT_EQ(rig.forwardSpeed, -1);
    EXPECT_FLOAT_EQ(rig.turnSpeed, 2);
}

TEST(KeyboardCamera, KeyWithoutCtrlFreezesItsSpeedInsteadOfDampingIt)
{
    CameraRig rig = StillRig();
    rig.forwardSpeed = -0.75f;
    CameraKeys keys;
    keys.up = true;  // moves the selection, not the camera
    EXPECT_FALSE(KeyboardCameraStep(rig, keys, RestView, 20));
    EXPECT_FLOAT_EQ(rig.forwardSpeed, -0.75f);
    ExpectNear(rig.cameraPos, {0, 0, 0});
}

TEST(KeyboardCamera, ReleasedTurnCoastsAtNineTenthsAndStopsBelowItsDeadZone)
{
    CameraRig rig = StillRig();
    rig.turnSpeed = 2;
    CameraKeys none;
    KeyboardCameraStep(rig, none, RestView, 20);
    EXPECT_FLOAT_EQ(rig.turnSpeed, 1.8f);
    EXPECT_FLOAT_EQ(rig.heading.yaw, 1.8f);
    int frames = 1;
    while (rig.turnSpeed != 0 && frames < 100) {
        float before = rig.turnSpeed;
        KeyboardCameraStep(rig, none, RestView, 20);
        ++frames;
        if (rig.turnSpeed != 0)
            EXPECT_FLOAT_EQ(rig.turnSpeed, before * 0.9f);
        else
            EXPECT_LT(before * 0.9f, 0.25f);
    }
    EXPECT_EQ(rig.turnSpeed, 0);
    float yaw = rig.heading.yaw;
    KeyboardCameraStep(rig, none, RestView, 20);
    EXPECT_EQ(rig.heading.yaw, yaw);
}

TEST(KeyboardCamera, ReleasedTiltStopsAtOnce)
{
    CameraRig rig = StillRig();
    CameraKeys keys;
    keys.ctrl = keys.pageUp = true;
    KeyboardCameraStep(rig, keys, RestView, 20);
    KeyboardCameraStep(rig, keys, RestView, 20);
    float pitch = rig.heading.pitch;
    EXPECT_GT(pitch, 0);
    CameraKeys none;
    none.ctrl = true;
    KeyboardCameraStep(rig, none, RestView, 20);
    EXPECT_EQ(rig.heading.pitch, pitch);
}

TEST(KeyboardCamera, PitchNeverLeavesTheVertical)
{
    CameraRig rig = StillRig();
    CameraKeys keys;
    keys.ctrl = keys.pageUp = true;
    for (int frame = 0; frame < 400; ++frame)
        KeyboardCameraStep(rig, keys, RestView, 20);
    EXPECT_EQ(rig.heading.pitch, 90);
    keys.pageUp = false;
    keys.pageDown = true;
    for (int frame = 0; frame < 800; ++frame)
        KeyboardCameraStep(rig, keys, RestView, 20);
    EXPECT_EQ(rig.heading.pitch, -90);
}

TEST(KeyboardCamera, ZoomStopsAtTwiceTheLevelGapAndAtZeroAndLeavesCtrlModeForTheFrame)
{
    CameraRig rig = StillRig();
    CameraKeys keys;
    keys.ctrl = keys.numPlus = true;
    keys.up = true;  // a zoom frame does not drive the camera
    EXPECT_FALSE(KeyboardCameraStep(rig, keys, RestView, 20));
    EXPECT_FLOAT_EQ(rig.followDistance, 25.25f);
    ExpectNear(rig.cameraPos, {0, 0, 0});
    for (int frame = 0; frame < 200; ++frame)
        KeyboardCameraStep(rig, keys, RestView, 20);
    EXPECT_FLOAT_EQ(rig.followDistance, 40);
    keys.numPlus = false;
    keys.numMinus = true;
    for (int frame = 0; frame < 400; ++frame)
        KeyboardCameraStep(rig, keys, RestView, 20);
    EXPECT_FLOAT_EQ(rig.followDistance, 0);
}

TEST(KeyboardCamera, RightButtonFliesAlongTheViewClimbingWithThePitch)
{
    CameraRig rig = StillRig();
    rig.heading.pitch = -90;  // looking straight down
    CameraKeys keys;
    keys.rightButton = true;
    ViewVectors view = BuildViewVectors({}, rig.heading);
    KeyboardCameraStep(rig, keys, view, 20);
    EXPECT_FLOAT_EQ(rig.flySpeed, 0.25f);
    EXPECT_NEAR(rig.cameraPos.y, -0.25f, 1e-5f);
    keys.ctrl = true;  // backwards
    for (int frame = 0; frame < 10; ++frame)
        KeyboardCameraStep(rig, keys, view, 20);
    EXPECT_FLOAT_EQ(rig.flySpeed, -1);
}

TEST(KeyboardCamera, FlightLeftOverFromTheStartDiesDown)
{
    CameraRig rig;  // flySpeed 0.5 at start
    CameraKeys none;
    KeyboardCameraStep(rig, none, RestView, 20);
    EXPECT_FLOAT_EQ(rig.flySpeed, 0.45f);
    ExpectNear(rig.cameraPos, {0, 0, -0.45f});
    for (int frame = 0; frame < 30; ++frame)
        KeyboardCameraStep(rig, none, RestView, 20);
    EXPECT_EQ(rig.flySpeed, 0);
}

}  // namespace
