// The camera in the running program: auto-move and auto-look bringing it
// to the current object in both layouts, and the keys and the mouse
// taking it over.
#include "app/forma.h"
#include "panel/fmmanazer.h"
#include "tests/support/app_fixture.h"
#include "tests/support/scene_driver.h"
#include "view3d/glsurface.h"

#include <QAction>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace {

float Distance(Vec3 a, Vec3 b)
{
    Vec3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

struct Camera : ::testing::Test {
    void SetUp() override
    {
        StartApplication();
        for (int i = 0; i < 15; ++i)
            dir.AddFile("file" + std::to_string(100 + i));
        OpenInCurrentView(dir.Path());
        Nav().SelectEntry(12);
    }
    void TearDown() override { StopApplication(); }

    static Vec3 Target() { return Nav().Current().drawPos; }
    static QPoint SceneCentre() { return {Forma->glSurface->width() / 2, Forma->glSurface->height() / 2}; }

    ScratchDir dir;
};

TEST_F(Camera, MatrixCameraWaitsForTheObjectsThenComesToRestInFrontOfTheCurrentOne)
{
    ASSERT_EQ(Forma->scene.camera.cameraPos, (Vec3{25, 25, 50}));  // placed by the view switch
    StepFrames(2);  // the objects fly out of the anchor: auto-move waits
    Vec3 waiting = Forma->scene.camera.cameraPos;
    float yaw = Forma->scene.camera.heading.yaw;
    StepFrames(1);
    EXPECT_FALSE(Forma->scene.objectsSettled);
    EXPECT_EQ(Forma->scene.camera.cameraPos, waiting);
    EXPECT_NE(Forma->scene.camera.heading.yaw, yaw);  // auto-look does not wait

    StepFrames(500);
    Vec3 target = Target();
    EXPECT_LT(Distance(Forma->scene.camera.cameraPos, target + Vec3{0, 0, 25}), 0.01f);
    EXPECT_NEAR(Forma->scene.camera.heading.yaw, 0, 0.05f);
    EXPECT_NEAR(Forma->scene.camera.heading.pitch, 0, 0.05f);
}

TEST_F(Camera, PlanetaryCameraStandsInsideTheSpiralOnTheLineFromTheAxis)
{
    Forma->ShowPlanetaryLayout();
    StepFrames(600);
    Vec3 t = Target();
    float u = std::sqrt(t.x * t.x + t.z * t.z);
    Vec3 goal{t.x / u * (u - 25), t.y - 1, t.z / u * (u - 25)};
    EXPECT_LT(Distance(Forma->scene.camera.cameraPos, goal), 0.01f);
}

TEST_F(Camera, PlanetaryDriveLevelCameraGoesBelowTheCircleCentre)
{
    Forma->ShowDriveLevel();
    Forma->ShowPlanetaryLayout();
    StepFrames(600);
    Vec3 drive = Nav().Drives().drawPos[size_t(Nav().Drives().currentDrive)];
    EXPECT_LT(Distance(Forma->scene.camera.cameraPos, {0, drive.y - 9, 0}), 0.01f);
}

TEST_F(Camera, PlanetaryObjectOnTheVerticalAxisLeavesTheCameraWhereItIs)
{
    Forma->ShowPlanetaryLayout();
    StepFrames(300);
    DirEntry &current = Nav().Listing().Current();
    current.layoutPos = current.drawPos = {0, -40, 0};
    StepFrames(1);
    Vec3 before = Forma->scene.camera.cameraPos;
    StepFrames(20);
    EXPECT_EQ(Forma->scene.camera.cameraPos, before);
    EXPECT_TRUE(std::isfinite(Forma->scene.camera.heading.yaw) && std::isfinite(Forma->scene.camera.heading.pitch));
}

TEST_F(Camera, HeldCtrlShowsTheCrossAndPausesTheFollowing)
{
    StepFrames(500);
    QTest::keyPress(Forma->glSurface, Qt::Key_Control, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return Forma->scene.pointer.ctrlCameraMode; }, 5000));
    EXPECT_EQ(Forma->cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(Forma->glSurface->cursor().shape(), Qt::CrossCursor);
    Vec3 rest = Forma->scene.camera.cameraPos;
    float yaw = Forma->scene.camera.heading.yaw;
    Nav().SelectEntry(0);  // a new goal far to the left
    StepFrames(50);
    EXPECT_EQ(Forma->scene.camera.cameraPos, rest);
    EXPECT_EQ(Forma->scene.camera.heading.yaw, yaw);

    QTest::keyRelease(Forma->glSurface, Qt::Key_Control, Qt::NoModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return !Forma->scene.pointer.ctrlCameraMode; }, 5000));
    EXPECT_EQ(Forma->cursor().shape(), Qt::PointingHandCursor);
    StepFrames(500);
    EXPECT_LT(Distance(Forma->scene.camera.cameraPos, Target() + Vec3{0, 0, 25}), 0.01f);
}

TEST_F(Camera, CtrlUpFliesForwardAndLeavesTheSelection)
{
    FreezeCamera({0, 0, 0}, 0, 0);
    QTest::keyPress(Forma->glSurface, Qt::Key_Control, Qt::ControlModifier);
    QTest::keyPress(Forma->glSurface, Qt::Key_Up, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return Forma->scene.camera.cameraPos.z < -2; }, 10000));
    QTest::keyRelease(Forma->glSurface, Qt::Key_Up, Qt::ControlModifier);
    QTest::keyRelease(Forma->glSurface, Qt::Key_Control, Qt::NoModifier);
    EXPECT_EQ(Nav().CurrentIndex(), 12);
    EXPECT_NEAR(Forma->scene.camera.cameraPos.x, 0, 1e-3f);
    EXPECT_NEAR(Forma->scene.camera.cameraPos.y, 0, 1e-3f);
}

TEST_F(Camera, LeftDragTurnsTheViewAndLogsItsSteps)
{
    FreezeCamera({0, 0, 0}, 10, 5);
    QPoint start = SceneCentre();
    int logFrom = LogLineCount();
    QTest::mousePress(Forma->glSurface, Qt::LeftButton, {}, start);
    QTest::mouseMove(Forma->glSurface, start + QPoint(20, 0));   // starts the drag
    QTest::mouseMove(Forma->glSurface, start + QPoint(60, 40));  // turns by the step since
    EXPECT_TRUE(Forma->scene.pointer.lookDragActive);
    EXPECT_NEAR(Forma->scene.camera.heading.yaw, 10 - 0.05f * 40, 1e-4f);
    EXPECT_NEAR(Forma->scene.camera.heading.pitch, 5 - 0.05f * 40, 1e-4f);
    QTest::mouseRelease(Forma->glSurface, Qt::LeftButton, {}, start + QPoint(60, 40));
    QTest::mouseMove(Forma->glSurface, start);
    EXPECT_FALSE(Forma->scene.pointer.lookDragActive);

    QPoint client = start + Forma->sceneArea->mapTo(Forma->centralWidget(), QPoint(0, 0));
    QStringList lines = LogTexts(logFrom);
    EXPECT_TRUE(lines.contains(QStringLiteral("Mouse down, X = %1, Y = %2").arg(client.x()).arg(client.y())));
    EXPECT_TRUE(lines.contains(QStringLiteral("Left = %1, Top = %2").arg(Forma->x()).arg(Forma->y())));
    EXPECT_TRUE(lines.contains(QStringLiteral("X = %1, Y = %2").arg(client.x() + 60).arg(client.y() + 40)));
    EXPECT_EQ(Forma->scene.pointer.mouseX, client.x());
    EXPECT_EQ(Forma->scene.pointer.mouseY, client.y());
}

TEST_F(Camera, RightButtonFliesAlongTheView)
{
    FreezeCamera({0, 0, 0}, 90, 0);  // looking along -x
    QTest::mousePress(Forma->glSurface, Qt::RightButton, {}, SceneCentre());
    EXPECT_TRUE(Forma->scene.pointer.rightButtonDown);
    ASSERT_TRUE(QTest::qWaitFor([] { return Forma->scene.camera.cameraPos.x < -3; }, 10000));
    QTest::mouseRelease(Forma->glSurface, Qt::RightButton, {}, SceneCentre());
    EXPECT_FALSE(Forma->scene.pointer.rightButtonDown);
    EXPECT_NEAR(Forma->scene.camera.cameraPos.z, 0, 1e-3f);
    ASSERT_TRUE(QTest::qWaitFor([] { return Forma->scene.camera.flySpeed == 0; }, 10000));
}

TEST_F(Camera, SwitchesKeepTheirMenuItemAndButtonInStep)
{
    struct Switch {
        QAction *menuItem, *button;
        void (TForma::*handler)();
    } switches[] = {{Forma->Actions().autoMoveAction, Forma->Actions().autoMoveButton, &TForma::ToggleAutoMove},
                    {Forma->Actions().autoLookAction, Forma->Actions().autoLookButton, &TForma::ToggleAutoLook}};
    for (const Switch &s : switches) {
        ASSERT_TRUE(s.menuItem->isChecked());
        s.button->trigger();
        EXPECT_FALSE(s.menuItem->isChecked());
        EXPECT_FALSE(s.button->isChecked());
        s.menuItem->trigger();
        EXPECT_TRUE(s.menuItem->isChecked());
        EXPECT_TRUE(s.button->isChecked());
        (Forma->*s.handler)();
        EXPECT_FALSE(s.menuItem->isChecked());
        EXPECT_FALSE(s.button->isChecked());
    }
    // both off: the camera stays where the view switch put it
    StepFrames(100);
    EXPECT_EQ(Forma->scene.camera.cameraPos, (Vec3{25, 25, 50}));
}

TEST_F(Camera, ViewSwitchWithoutAutoMovePutsTheCameraBesideTheAnchor)
{
    Forma->ToggleAutoMove();
    Nav().SwitchToSecondView();
    EXPECT_EQ(Forma->scene.camera.cameraPos, (Forma->viewAnchor[1] + Vec3{2, 2, 20}));
    Vec3 firstAnchor = Forma->viewAnchor[0];
    Nav().SwitchToFirstView();
    EXPECT_EQ(Forma->scene.camera.cameraPos, (firstAnchor + Vec3{2, 2, 20}));
}

}  // namespace
