// The frame loop of the running program: frames paced by the 1 ms timer,
// the clock and frame-rate panels, and nothing drawn while another
// application has the focus.
#include "app/forma.h"
#include "panel/fmmanazer.h"
#include "tests/support/app_fixture.h"
#include "tests/support/scene_driver.h"
#include "view3d/glsurface.h"

#include <QCoreApplication>
#include <QCursor>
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

class FrameLoop : public ::testing::Test {
protected:
    void SetUp() override
    {
        StartApplication();
        Forma->glSurface->requestActivate();
        ASSERT_TRUE(QTest::qWaitFor(Active));
    }
};

TEST_F(FrameLoop, DrawsAtMostOneFramePerMillisecondTick)
{
    const int before = Forma->framesDrawn;
    QElapsedTimer clock;
    clock.start();
    RunFrames(300);
    const int drawn = Forma->framesDrawn - before;
    EXPECT_GT(drawn, 0);
    EXPECT_LE(drawn, clock.elapsed() + 1);
}

TEST_F(FrameLoop, DrawFrameDrawsOnlyWhenAFrameIsDueAndAlwaysShowsTheTime)
{
    TForma &f = *Forma;
    // The clock panel is marked to see whether a frame writes it.
    auto &clockPanel = const_cast<QLabel &>(f.StatusPanel(1));
    const int before = f.framesDrawn;

    clockPanel.setText(QStringLiteral("x"));
    f.redrawRequested = false;
    frameDue = true;
    f.DrawFrame();
    EXPECT_EQ(f.framesDrawn, before);
    EXPECT_EQ(clockPanel.text(), QStringLiteral("x"));

    f.redrawRequested = true;
    frameDue = false;
    f.DrawFrame();
    EXPECT_EQ(f.framesDrawn, before);
    EXPECT_NE(clockPanel.text(), QStringLiteral("x"));
    EXPECT_FALSE(f.redrawRequested);

    f.redrawRequested = true;
    frameDue = true;
    f.DrawFrame();
    EXPECT_EQ(f.framesDrawn, before + 1);
    EXPECT_FALSE(frameDue);
    EXPECT_FALSE(f.redrawRequested);
}

TEST_F(FrameLoop, ClockShowsHoursMinutesAndSeconds)
{
    RunFrames(50);
    const QString text = Forma->StatusPanel(1).text();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{1,2}:\\d{2}:\\d{2}$")).match(text).hasMatch()) << text.toStdString();
}

TEST_F(FrameLoop, FrameRatePanelCountsTheFramesSinceTheLastTick)
{
    TForma &f = *Forma;
    f.framesAtLastTick = f.framesDrawn - 7;
    f.TimerEverySecondTimer();
    EXPECT_EQ(f.StatusPanel(2).text(), QStringLiteral("7 fps"));
    EXPECT_EQ(f.framesAtLastTick, f.framesDrawn);
    f.TimerEverySecondTimer();
    EXPECT_EQ(f.StatusPanel(2).text(), QStringLiteral("0 fps"));

    // The running timer shows the rate of the frames actually drawn.
    ASSERT_TRUE(QTest::qWaitFor([&f] { return f.StatusPanel(2).text() != QStringLiteral("0 fps"); }, 2000));
    const QString text = f.StatusPanel(2).text();
    ASSERT_TRUE(text.endsWith(QStringLiteral(" fps"))) << text.toStdString();
    EXPECT_GT(text.chopped(4).toInt(), 0);
}

// Another instance of the program takes the focus while it starts.
TEST_F(FrameLoop, WhileAnotherApplicationHasTheFocusNothingIsDrawnAndTheViewIsReadOnReturn)
{
    TForma &f = *Forma;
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
        const int frames = f.framesDrawn;
        const QString clock = f.StatusPanel(1).text();
        dir.AddFile("second.txt");
        // The tick after the focus went shows the frames before it; the
        // next one the frames since.
        EXPECT_TRUE(QTest::qWaitFor([&f] { return f.StatusPanel(2).text() == QStringLiteral("0 fps"); }, 2500));
        EXPECT_EQ(f.framesDrawn, frames);
        EXPECT_EQ(f.StatusPanel(1).text(), clock);
        EXPECT_FALSE(reloadDone);
        EXPECT_EQ(Nav().Listing().count, 2);
    }
    other.kill();
    other.waitForFinished();
    ASSERT_TRUE(lostFocus) << "the other program did not take the focus";

    // Without a window manager the X server moves the focus back only for a
    // request newer than the other program's: the pointer moving over the
    // scene brings a newer time in, as a user's hand would.
    QCursor::setPos(f.glSurface->mapToGlobal(QPoint(20, 20)));
    ASSERT_TRUE(QTest::qWaitFor([&f] {
        f.glSurface->requestActivate();
        return Active();
    }));
    const int frames = f.framesDrawn;
    EXPECT_TRUE(QTest::qWaitFor([&f, frames] { return f.framesDrawn > frames; }));
    EXPECT_TRUE(reloadDone);
    EXPECT_EQ(Nav().Listing().count, 3);
    f.ShowDriveLevel();
}

} // namespace
