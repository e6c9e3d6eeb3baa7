// The frame loop of the running program: one frame per display refresh
// while the program is active and on screen, the spin advancing by the
// clock; none while the window is hidden or another application has the
// focus, and then the spin stands, but for a frame of the still scene at
// each paint and resize; the clock and frame-rate panels.
#include "app/forma.h"
#include "panel/fmmanazer.h"
#include "tests/support/app_fixture.h"
#include "tests/support/scene_driver.h"
#include "tests/support/scene_insides.h"
#include "view3d/framepacer.h"
#include "view3d/glsurface.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

bool Active()
{
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

// Nothing moves any more but the spin and the sway.
bool WaitForSettled()
{
    return QTest::qWaitFor([] { return !View().Settling(); }, 20000);
}

// The pixels of one colour in an area of the screen, as the display shows it.
int PixelsOfColour(QRect screenArea, QRgb colour)
{
    const QImage shot = View().Surface()->screen()
                            ->grabWindow(0, screenArea.x(), screenArea.y(), screenArea.width(), screenArea.height())
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            count += (shot.pixel(x, y) & 0xFFFFFF) == colour;
    return count;
}

class FrameLoop : public ::testing::Test {
protected:
    void SetUp() override { StartApplication(); }

    // The keyboard given to the scene window through X with the server's
    // own time, which X never refuses (a request of the toolkit carries the
    // time of its last event and loses against a newer focus change).
    static void MakeActive() { ASSERT_TRUE(ReactivateApplication()); }
};

TEST_F(FrameLoop, DrawsAtMostOneFramePerDisplayRefreshWhileTheDrivesSpin)
{
    MakeActive();
    if (Nav().Depth() > 0)
        Nav().ShowDriveLevel();
    const int before = View().FramesDrawn();
    QElapsedTimer clock;
    clock.start();
    RunFrames(1000);
    const int drawn = View().FramesDrawn() - before;
    const double refresh = View().Surface()->screen()->refreshRate();
    EXPECT_GT(drawn, 10);
    EXPECT_LE(drawn, clock.elapsed() * (refresh > 0 ? refresh : 60) / 1000 + 1);
}

// While a file command holds the frames, the spinning drives get none but
// a paint's still frame; the loop goes on by itself once they are released,
// the spin where it stood.
TEST_F(FrameLoop, HeldFramesAreNotDrawnAndTheLoopGoesOnWhenReleased)
{
    MakeActive();
    if (Nav().Depth() > 0)
        Nav().ShowDriveLevel();
    RunFrames(100);
    View().HoldFrames(true);
    RunFrames(50);
    const int held = View().FramesDrawn();
    View().RequestFrame();
    RunFrames(300);
    EXPECT_EQ(View().FramesDrawn(), held);
    // A paint meanwhile (a dialog closed over the scene) shows the still
    // scene once.
    const float angle = View().State().spinAngle;
    View().Paint();
    RunFrames(300);
    EXPECT_EQ(View().FramesDrawn(), held + 1);
    EXPECT_EQ(View().State().spinAngle, angle);
    // The spin goes on from where it stood: the time held does not count.
    QElapsedTimer released;
    released.start();
    View().HoldFrames(false);
    RunFrames(300);
    EXPECT_GT(View().FramesDrawn(), held + 5);
    EXPECT_LE(View().State().spinAngle - angle, 60 * double(released.elapsed()) / 1000 + 1);
}

// The flags are set by hand: nothing here waits for the window system.
TEST_F(FrameLoop, DrawFrameDrawsOnlyWhenAFrameIsDueAndAlwaysShowsTheTime)
{
    // The clock panel is marked to see whether a frame writes it.
    auto &clockPanel = const_cast<QLabel &>(MainWindow().StatusPanel(StatusPart::Clock));
    const int before = View().FramesDrawn();

    clockPanel.setText(QStringLiteral("x"));
    Insides(View()).Loop().redrawRequested = false;
    Insides(View()).Loop().frameDue = true;
    View().DrawFrame();
    EXPECT_EQ(View().FramesDrawn(), before);
    EXPECT_EQ(clockPanel.text(), QStringLiteral("x"));

    Insides(View()).Loop().redrawRequested = true;
    Insides(View()).Loop().frameDue = false;
    View().DrawFrame();
    EXPECT_EQ(View().FramesDrawn(), before);
    EXPECT_NE(clockPanel.text(), QStringLiteral("x"));
    EXPECT_FALSE(View().Loop().redrawRequested);

    ASSERT_TRUE(View().Surface()->isExposed());
    Insides(View()).Loop().redrawRequested = true;
    Insides(View()).Loop().frameDue = true;
    View().DrawFrame();
    EXPECT_EQ(View().FramesDrawn(), before + 1);
    EXPECT_FALSE(View().Loop().frameDue);
    EXPECT_FALSE(View().Loop().redrawRequested);
}

TEST_F(FrameLoop, ClockShowsHoursMinutesAndSeconds)
{
    MakeActive();
    RunFrames(50);
    const QString text = MainWindow().StatusPanel(StatusPart::Clock).text();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{1,2}:\\d{2}:\\d{2}$")).match(text).hasMatch()) << text.toStdString();
}

TEST_F(FrameLoop, FrameRatePanelCountsTheFramesSinceTheLastTick)
{
    MakeActive();
    if (Nav().Depth() > 0)
        Nav().ShowDriveLevel();
    Insides(View()).Loop().framesAtLastTick = View().FramesDrawn() - 7;
    View().TimerEverySecondTimer();
    EXPECT_EQ(MainWindow().StatusPanel(StatusPart::FrameRate).text(), QStringLiteral("7 fps"));
    EXPECT_EQ(View().Loop().framesAtLastTick, View().FramesDrawn());
    View().TimerEverySecondTimer();
    EXPECT_EQ(MainWindow().StatusPanel(StatusPart::FrameRate).text(), QStringLiteral("0 fps"));

    // The running timer shows the rate of the frames actually drawn: its
    // next tick may come at once after the ticks above, the one after it a
    // second of frames later.
    for (int tick = 0; tick < 2; ++tick) {
        const_cast<QLabel &>(MainWindow().StatusPanel(StatusPart::FrameRate)).clear();
        ASSERT_TRUE(QTest::qWaitFor([] { return !MainWindow().StatusPanel(StatusPart::FrameRate).text().isEmpty(); }, 2000));
    }
    const QString text = MainWindow().StatusPanel(StatusPart::FrameRate).text();
    ASSERT_TRUE(text.endsWith(QStringLiteral(" fps"))) << text.toStdString();
    EXPECT_GT(text.chopped(4).toInt(), 0);
}

// Once the objects have arrived and the camera stands in front of the
// current one, the drives go on spinning and the boxes swaying, a frame at
// every display refresh, the spin by the clock: one degree per 1/60 s.
TEST_F(FrameLoop, ASettledDirectoryGoesOnSpinningByTheClock)
{
    MakeActive();
    ScratchDir dir;
    for (const char *name : {"a", "b", "c"})
        dir.AddFile(name);
    OpenInCurrentView(dir.Path());
    ASSERT_TRUE(WaitForSettled());
    const int frames = View().FramesDrawn();
    const float angle = View().State().spinAngle;
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(1500);
    const double seconds = double(clock.elapsed()) / 1000;
    const int drawn = View().FramesDrawn() - frames;
    const double refresh = View().Surface()->screen()->refreshRate();
    EXPECT_GT(drawn, 20);
    EXPECT_LE(drawn, seconds * (refresh > 0 ? refresh : 60) + 1);
    // Up to the last frame drawn, which is at most a few frames ago.
    EXPECT_NEAR(View().State().spinAngle - angle, 60 * seconds, 5);
    EXPECT_TRUE(View().Pacer().Awake());
    EXPECT_NE(MainWindow().StatusPanel(StatusPart::FrameRate).text(), QStringLiteral("0 fps"));
    Nav().ShowDriveLevel();
}

// A window that is not on screen costs no frame; shown again, it draws.
TEST_F(FrameLoop, AHiddenWindowGetsNoFrame)
{
    MakeActive();
    if (Nav().Depth() > 0)
        Nav().ShowDriveLevel();
    MainWindow().hide();
    ASSERT_TRUE(QTest::qWaitFor([] { return !View().Surface()->isExposed(); }, 5000));
    QTest::qWait(100);
    const int frames = View().FramesDrawn();
    RunFrames(300);
    EXPECT_EQ(View().FramesDrawn(), frames);
    EXPECT_FALSE(View().Pacer().Awake()) << "the loop turns for a window off the screen";
    MainWindow().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(View().Surface()));
    MakeActive();
    EXPECT_TRUE(QTest::qWaitFor([frames] { return View().FramesDrawn() > frames + 5; }, 5000));
}

// While another program has the focus, a scene window uncovered or resized
// shows the scene whole, as it stood: a frame of the still scene for each,
// none besides; nothing moves and the clock stands.
TEST_F(FrameLoop, UncoveredOrResizedWhileAnotherProgramIsActiveItShowsTheStillScene)
{
    MakeActive();
    if (Nav().Depth() > 0)
        Nav().ShowDriveLevel();
    RunFrames(100);
    const QSize size = MainWindow().size();
    const GlSurface &surface = *View().Surface();
    const QRect sceneOnScreen(surface.mapToGlobal(QPoint(0, 0)), surface.size());
    constexpr QRgb Cover = 0xFF00FF;  // a colour the scene never shows
    ASSERT_TRUE(DeactivateApplicationUnder(sceneOnScreen, Cover));
    ASSERT_TRUE(QTest::qWaitFor([] { return !View().Pacer().Awake(); }, 2000));
    QTest::qWait(100);
    ASSERT_GT(PixelsOfColour(sceneOnScreen, Cover), sceneOnScreen.width() * sceneOnScreen.height() / 2);
    const int frames = View().FramesDrawn();
    const float angle = View().State().spinAngle;
    const Vec3 camera = View().State().camera.cameraPos;
    const QString clock = MainWindow().StatusPanel(StatusPart::Clock).text();

    UncoverScreen();
    EXPECT_TRUE(QTest::qWaitFor([&] { return PixelsOfColour(sceneOnScreen, Cover) == 0; }, 3000))
        << "the other window's remains stay on the scene";
    QTest::qWait(300);
    const int uncovered = View().FramesDrawn();
    EXPECT_GE(uncovered, frames + 1);
    EXPECT_LE(uncovered, frames + 2) << "frames beyond the paints";

    MainWindow().resize(size - QSize(120, 80));
    EXPECT_TRUE(QTest::qWaitFor([&] { return View().FramesDrawn() > uncovered; }, 3000));
    QTest::qWait(300);
    EXPECT_LE(View().FramesDrawn(), uncovered + 2) << "frames beyond the paints";
    EXPECT_FALSE(View().Pacer().Awake());
    EXPECT_EQ(View().State().spinAngle, angle);
    EXPECT_TRUE(View().State().camera.cameraPos == camera);
    EXPECT_EQ(MainWindow().StatusPanel(StatusPart::Clock).text(), clock);
    EXPECT_NE(QGuiApplication::applicationState(), Qt::ApplicationActive);

    MainWindow().resize(size);
    MakeActive();
}

// Another instance of the program takes the focus while it starts.
TEST_F(FrameLoop, WhileAnotherApplicationHasTheFocusNothingIsDrawnAndTheViewIsReadOnReturn)
{
    MakeActive();
    ScratchDir dir;
    dir.AddFile("first.txt");
    OpenInCurrentView(dir.Path());
    ASSERT_EQ(Nav().Listing().count, 2);  // ".." and first.txt

    QProcess other;
    other.start(QCoreApplication::applicationDirPath() + QStringLiteral("/orvanto"));
    ASSERT_TRUE(other.waitForStarted());
    const bool lostFocus = QTest::qWaitFor([] { return !Active(); }, 20000);
    if (lostFocus) {
        RunFrames(100);
        const int frames = View().FramesDrawn();
        const QString clock = MainWindow().StatusPanel(StatusPart::Clock).text();
        dir.AddFile("second.txt");
        // The tick after the focus went shows the frames before it; the
        // next one the frames since.
        EXPECT_TRUE(QTest::qWaitFor([] { return MainWindow().StatusPanel(StatusPart::FrameRate).text() == QStringLiteral("0 fps"); }, 2500));
        EXPECT_EQ(View().FramesDrawn(), frames);
        EXPECT_EQ(MainWindow().StatusPanel(StatusPart::Clock).text(), clock);
        EXPECT_FALSE(View().Loop().reloadDone);
        EXPECT_FALSE(View().Pacer().Awake());
        EXPECT_EQ(Nav().Listing().count, 2);
    }
    other.kill();
    other.waitForFinished();
    ASSERT_TRUE(lostFocus) << "the other program did not take the focus";

    // The spin goes on from where it stood: the time away does not count.
    const float angle = View().State().spinAngle;
    QElapsedTimer back;
    back.start();
    MakeActive();
    const int frames = View().FramesDrawn();
    EXPECT_TRUE(QTest::qWaitFor([frames] { return View().FramesDrawn() > frames + 3; }));
    EXPECT_LE(View().State().spinAngle - angle, 60 * double(back.elapsed()) / 1000 + 1);
    EXPECT_TRUE(View().Loop().reloadDone);
    EXPECT_EQ(Nav().Listing().count, 3);
    Nav().ShowDriveLevel();
}

} // namespace
