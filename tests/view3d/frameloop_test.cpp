// The frame loop of the running program: at most one frame per display
// refresh while something moves, none while the scene rests, is hidden or
// another application has the focus; the clock and frame-rate panels.
#include "app/forma.h"
#include "panel/fmmanazer.h"
#include "tests/support/app_fixture.h"
#include "tests/support/scene_driver.h"
#include "view3d/framepacer.h"
#include "view3d/glsurface.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

namespace {

bool Active()
{
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

// The frame loop sleeps once nothing on screen can change any more.
bool WaitForRest()
{
    return QTest::qWaitFor([] { return !View().Pacer().Awake(); }, 20000);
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

// While a file command holds the frames, the spinning drives get none; the
// loop goes on by itself once they are released.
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
    View().HoldFrames(false);
    RunFrames(300);
    EXPECT_GT(View().FramesDrawn(), held + 5);
}

// The flags are set by hand: nothing here waits for the window system.
TEST_F(FrameLoop, DrawFrameDrawsOnlyWhenAFrameIsDueAndAlwaysShowsTheTime)
{
    // The clock panel is marked to see whether a frame writes it.
    auto &clockPanel = const_cast<QLabel &>(MainWindow().StatusPanel(1));
    const int before = View().FramesDrawn();

    clockPanel.setText(QStringLiteral("x"));
    View().Loop().redrawRequested = false;
    View().Loop().frameDue = true;
    View().DrawFrame();
    EXPECT_EQ(View().FramesDrawn(), before);
    EXPECT_EQ(clockPanel.text(), QStringLiteral("x"));

    View().Loop().redrawRequested = true;
    View().Loop().frameDue = false;
    View().DrawFrame();
    EXPECT_EQ(View().FramesDrawn(), before);
    EXPECT_NE(clockPanel.text(), QStringLiteral("x"));
    EXPECT_FALSE(View().Loop().redrawRequested);

    ASSERT_TRUE(View().Surface()->isExposed());
    View().Loop().redrawRequested = true;
    View().Loop().frameDue = true;
    View().DrawFrame();
    EXPECT_EQ(View().FramesDrawn(), before + 1);
    EXPECT_FALSE(View().Loop().frameDue);
    EXPECT_FALSE(View().Loop().redrawRequested);
}

TEST_F(FrameLoop, ClockShowsHoursMinutesAndSeconds)
{
    MakeActive();
    RunFrames(50);
    const QString text = MainWindow().StatusPanel(1).text();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{1,2}:\\d{2}:\\d{2}$")).match(text).hasMatch()) << text.toStdString();
}

TEST_F(FrameLoop, FrameRatePanelCountsTheFramesSinceTheLastTick)
{
    MakeActive();
    if (Nav().Depth() > 0)
        Nav().ShowDriveLevel();
    View().Loop().framesAtLastTick = View().FramesDrawn() - 7;
    View().TimerEverySecondTimer();
    EXPECT_EQ(MainWindow().StatusPanel(2).text(), QStringLiteral("7 fps"));
    EXPECT_EQ(View().Loop().framesAtLastTick, View().FramesDrawn());
    View().TimerEverySecondTimer();
    EXPECT_EQ(MainWindow().StatusPanel(2).text(), QStringLiteral("0 fps"));

    // The running timer shows the rate of the frames actually drawn.
    const_cast<QLabel &>(MainWindow().StatusPanel(2)).clear();
    ASSERT_TRUE(QTest::qWaitFor([] { return !MainWindow().StatusPanel(2).text().isEmpty(); }, 2000));
    const QString text = MainWindow().StatusPanel(2).text();
    ASSERT_TRUE(text.endsWith(QStringLiteral(" fps"))) << text.toStdString();
    EXPECT_GT(text.chopped(4).toInt(), 0);
}

// Once the objects have arrived and the camera stands in front of the
// current one, the loop draws nothing: 0 fps, while the clock goes on. A
// key wakes it for as long as its effect moves anything, a held key for as
// long as it is held.
TEST_F(FrameLoop, ASceneAtRestDrawsNoFrameUntilInputMovesIt)
{
    MakeActive();
    ScratchDir dir;
    for (const char *name : {"a", "b", "c"})
        dir.AddFile(name);
    OpenInCurrentView(dir.Path());
    ASSERT_TRUE(WaitForRest());
    const int frames = View().FramesDrawn();
    const QString clock = MainWindow().StatusPanel(1).text();
    // The first tick after the rest began may still count frames before it.
    EXPECT_TRUE(QTest::qWaitFor([] { return MainWindow().StatusPanel(2).text() == QStringLiteral("0 fps"); }, 2500));
    QTest::qWait(1100);
    EXPECT_EQ(View().FramesDrawn(), frames);
    EXPECT_EQ(MainWindow().StatusPanel(2).text(), QStringLiteral("0 fps"));
    EXPECT_NE(MainWindow().StatusPanel(1).text(), clock) << "the clock stopped";

    TypeKey(Qt::Key_Right);
    EXPECT_EQ(CurrentName(), "a");
    EXPECT_TRUE(QTest::qWaitFor([frames] { return View().FramesDrawn() > frames + 10; }, 5000));
    ASSERT_TRUE(WaitForRest());

    QTest::keyPress(View().Surface(), Qt::Key_Shift);
    const int held = View().FramesDrawn();
    QTest::qWait(300);
    EXPECT_GT(View().FramesDrawn(), held + 5);
    QTest::keyRelease(View().Surface(), Qt::Key_Shift);
    EXPECT_TRUE(WaitForRest());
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
        const QString clock = MainWindow().StatusPanel(1).text();
        dir.AddFile("second.txt");
        // The tick after the focus went shows the frames before it; the
        // next one the frames since.
        EXPECT_TRUE(QTest::qWaitFor([] { return MainWindow().StatusPanel(2).text() == QStringLiteral("0 fps"); }, 2500));
        EXPECT_EQ(View().FramesDrawn(), frames);
        EXPECT_EQ(MainWindow().StatusPanel(1).text(), clock);
        EXPECT_FALSE(View().Loop().reloadDone);
        EXPECT_FALSE(View().Pacer().Awake());
        EXPECT_EQ(Nav().Listing().count, 2);
    }
    other.kill();
    other.waitForFinished();
    ASSERT_TRUE(lostFocus) << "the other program did not take the focus";

    MakeActive();
    const int frames = View().FramesDrawn();
    EXPECT_TRUE(QTest::qWaitFor([frames] { return View().FramesDrawn() > frames; }));
    EXPECT_TRUE(View().Loop().reloadDone);
    EXPECT_EQ(Nav().Listing().count, 3);
    Nav().ShowDriveLevel();
}

} // namespace
