// The camera in the running program: auto-move and auto-look bringing it
// to the current object in both layouts, and the keys and the mouse
// taking it over.
#include "app/forma.h"
#include "app/maincommands.h"
#include "panel/fmmanazer.h"
#include "tests/support/app_fixture.h"
#include "tests/support/scene_driver.h"
#include "tests/support/scene_insides.h"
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

    static Vec3 Target() { return View().Places().entries[size_t(Nav().CurrentIndex())].drawPos; }
    static QPoint SceneCentre() { return {View().Surface()->width() / 2, View().Surface()->height() / 2}; }

    ScratchDir dir;
};

TEST_F(Camera, MatrixCameraWaitsForTheObjectsThenComesToRestInFrontOfTheCurrentOne)
{
    ASSERT_EQ(View().State().camera.cameraPos, (Vec3{25, 25, 50}));  // placed by the view switch
    StepFrames(2);  // the objects fly out of the anchor: auto-move waits
    Vec3 waiting = View().State().camera.cameraPos;
    float yaw = View().State().camera.heading.yaw;
    StepFrames(1);
    EXPECT_FALSE(View().State().objectsSettled);
    EXPECT_EQ(View().State().camera.cameraPos, waiting);
    EXPECT_NE(View().State().camera.heading.yaw, yaw);  // auto-look does not wait

    StepFrames(500);
    Vec3 target = Target();
    EXPECT_LT(Distance(View().State().camera.cameraPos, target + Vec3{0, 0, 25}), 0.01f);
    EXPECT_NEAR(View().State().camera.heading.yaw, 0, 0.05f);
    EXPECT_NEAR(View().State().camera.heading.pitch, 0, 0.05f);
}

TEST_F(Camera, PlanetaryCameraStandsInsideTheSpiralOnTheLineFromTheAxis)
{
    MainWindow().Commands().ShowPlanetaryLayout();
    StepFrames(600);
    Vec3 t = Target();
    float u = std::sqrt(t.x * t.x + t.z * t.z);
    Vec3 goal{t.x / u * (u - 25), t.y - 1, t.z / u * (u - 25)};
    EXPECT_LT(Distance(View().State().camera.cameraPos, goal), 0.01f);
}

TEST_F(Camera, PlanetaryDriveLevelCameraGoesBelowTheCircleCentre)
{
    MainWindow().Commands().ShowDriveLevel();
    MainWindow().Commands().ShowPlanetaryLayout();
    StepFrames(600);
    Vec3 drive = View().Places().drives.drawPos[size_t(Nav().Drives().currentDrive)];
    EXPECT_LT(Distance(View().State().camera.cameraPos, {0, drive.y - 9, 0}), 0.01f);
}

TEST_F(Camera, PlanetaryObjectOnTheVerticalAxisLeavesTheCameraWhereItIs)
{
    MainWindow().Commands().ShowPlanetaryLayout();
    StepFrames(300);
    EntryPlace &current = Insides(View()).Places().entries[size_t(Nav().CurrentIndex())];
    current.layoutPos = current.drawPos = {0, -40, 0};
    StepFrames(1);
    Vec3 before = View().State().camera.cameraPos;
    StepFrames(20);
    EXPECT_EQ(View().State().camera.cameraPos, before);
    EXPECT_TRUE(std::isfinite(View().State().camera.heading.yaw) && std::isfinite(View().State().camera.heading.pitch));
}

TEST_F(Camera, HeldCtrlShowsTheCrossAndPausesTheFollowing)
{
    StepFrames(500);
    QTest::keyPress(View().Surface(), Qt::Key_Control, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return View().State().pointer.ctrlCameraMode; }, 5000));
    EXPECT_EQ(MainWindow().cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(View().Surface()->cursor().shape(), Qt::CrossCursor);
    Vec3 rest = View().State().camera.cameraPos;
    float yaw = View().State().camera.heading.yaw;
    Nav().SelectEntry(0);  // a new goal far to the left
    StepFrames(50);
    EXPECT_EQ(View().State().camera.cameraPos, rest);
    EXPECT_EQ(View().State().camera.heading.yaw, yaw);

    QTest::keyRelease(View().Surface(), Qt::Key_Control, Qt::NoModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return !View().State().pointer.ctrlCameraMode; }, 5000));
    EXPECT_EQ(MainWindow().cursor().shape(), Qt::PointingHandCursor);
    StepFrames(500);
    EXPECT_LT(Distance(View().State().camera.cameraPos, Target() + Vec3{0, 0, 25}), 0.01f);
}

TEST_F(Camera, CtrlUpFliesForwardAndLeavesTheSelection)
{
    FreezeCamera({0, 0, 0}, 0, 0);
    QTest::keyPress(View().Surface(), Qt::Key_Control, Qt::ControlModifier);
    QTest::keyPress(View().Surface(), Qt::Key_Up, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return View().State().camera.cameraPos.z < -2; }, 10000));
    QTest::keyRelease(View().Surface(), Qt::Key_Up, Qt::ControlModifier);
    QTest::keyRelease(View().Surface(), Qt::Key_Control, Qt::NoModifier);
    EXPECT_EQ(Nav().CurrentIndex(), 12);
    EXPECT_NEAR(View().State().camera.cameraPos.x, 0, 1e-3f);
    EXPECT_NEAR(View().State().camera.cameraPos.y, 0, 1e-3f);
}

TEST_F(Camera, LeftDragTurnsTheViewAndLogsItsSteps)
{
    FreezeCamera({0, 0, 0}, 10, 5);
    QPoint start = SceneCentre();
    int logFrom = LogLineCount();
    QTest::mousePress(View().Surface(), Qt::LeftButton, {}, start);
    QTest::mouseMove(View().Surface(), start + QPoint(20, 0));   // starts the drag
    QTest::mouseMove(View().Surface(), start + QPoint(60, 40));  // turns by the step since
    EXPECT_TRUE(View().State().pointer.lookDragActive);
    EXPECT_NEAR(View().State().camera.heading.yaw, 10 - 0.05f * 40, 1e-4f);
    EXPECT_NEAR(View().State().camera.heading.pitch, 5 - 0.05f * 40, 1e-4f);
    QTest::mouseRelease(View().Surface(), Qt::LeftButton, {}, start + QPoint(60, 40));
    QTest::mouseMove(View().Surface(), start);
    EXPECT_FALSE(View().State().pointer.lookDragActive);

    QPoint client = start + View().ClientOrigin();
    QStringList lines = LogTexts(logFrom);
    EXPECT_TRUE(lines.contains(QStringLiteral("Mouse down, X = %1, Y = %2").arg(client.x()).arg(client.y())));
    EXPECT_TRUE(lines.contains(QStringLiteral("Left = %1, Top = %2").arg(MainWindow().x()).arg(MainWindow().y())));
    EXPECT_TRUE(lines.contains(QStringLiteral("X = %1, Y = %2").arg(client.x() + 60).arg(client.y() + 40)));
    EXPECT_EQ(View().State().pointer.mouseX, client.x());
    EXPECT_EQ(View().State().pointer.mouseY, client.y());
}

TEST_F(Camera, RightButtonFliesAlongTheView)
{
    FreezeCamera({0, 0, 0}, 90, 0);  // looking along -x
    QTest::mousePress(View().Surface(), Qt::RightButton, {}, SceneCentre());
    EXPECT_TRUE(View().State().pointer.rightButtonDown);
    ASSERT_TRUE(QTest::qWaitFor([] { return View().State().camera.cameraPos.x < -3; }, 10000));
    QTest::mouseRelease(View().Surface(), Qt::RightButton, {}, SceneCentre());
    EXPECT_FALSE(View().State().pointer.rightButtonDown);
    EXPECT_NEAR(View().State().camera.cameraPos.z, 0, 1e-3f);
    ASSERT_TRUE(QTest::qWaitFor([] { return View().State().camera.flySpeed == 0; }, 10000));
}

TEST_F(Camera, SwitchesKeepTheirMenuItemAndButtonInStep)
{
    struct Switch {
        QAction *menuItem, *button;
        void (MainCommands::*handler)();
    } switches[] = {{MainWindow().Actions().autoMoveAction, MainWindow().Actions().autoMoveButton, &MainCommands::ToggleAutoMove},
                    {MainWindow().Actions().autoLookAction, MainWindow().Actions().autoLookButton, &MainCommands::ToggleAutoLook}};
    for (const Switch &s : switches) {
        ASSERT_TRUE(s.menuItem->isChecked());
        s.button->trigger();
        EXPECT_FALSE(s.menuItem->isChecked());
        EXPECT_FALSE(s.button->isChecked());
        s.menuItem->trigger();
        EXPECT_TRUE(s.menuItem->isChecked());
        EXPECT_TRUE(s.button->isChecked());
        (MainWindow().Commands().*s.handler)();
        EXPECT_FALSE(s.menuItem->isChecked());
        EXPECT_FALSE(s.button->isChecked());
    }
    // both off: the camera stays where the view switch put it
    StepFrames(100);
    EXPECT_EQ(View().State().camera.cameraPos, (Vec3{25, 25, 50}));
}

TEST_F(Camera, ViewSwitchWithoutAutoMovePutsTheCameraBesideTheAnchor)
{
    MainWindow().Commands().ToggleAutoMove();
    Nav().SwitchToSecondView();
    EXPECT_EQ(View().State().camera.cameraPos, (View().ViewAnchor(ViewNumber::Second) + Vec3{2, 2, 20}));
    Vec3 firstAnchor = View().ViewAnchor(ViewNumber::First);
    Nav().SwitchToFirstView();
    EXPECT_EQ(View().State().camera.cameraPos, (firstAnchor + Vec3{2, 2, 20}));
}

}  // namespace
