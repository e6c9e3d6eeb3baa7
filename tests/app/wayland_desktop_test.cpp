// The program as a client of a Wayland compositor of the test's own
// (weston, started by tests/support/with_weston.sh): the scene on the
// compositor's screen as its screenshooter grabs it, and, where weston has a
// seat (its X11 back end), real keys and clicks through it, the menus and a
// dialog. Skipped under any other platform.
#include "app/forma.h"
#include "app/mainactions.h"
#include "panel/selectiondialog.h"
#include "tests/support/app_fixture.h"
#include "tests/support/real_input.h"
#include "tests/support/scene_driver.h"
#include "tests/support/window_events.h"
#include "view3d/glsurface.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QOpenGLContext>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <GL/gl.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

namespace {

bool OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

// weston's window on the X screen, where weston runs in one with a seat;
// none where it runs headless.
std::optional<QRect> SeatWindow()
{
    const char *geometry = std::getenv("ORVANTO_TEST_WESTON_WINDOW");
    const QStringList numbers = QString::fromUtf8(geometry ? geometry : "").split(QLatin1Char(','));
    if (numbers.size() != 4)
        return std::nullopt;
    return QRect(numbers[0].toInt(), numbers[1].toInt(), numbers[2].toInt(), numbers[3].toInt());
}

// The compositor's screen in its device pixels, as weston-screenshooter
// grabs it; a null image where it could not.
QImage GrabScreen()
{
    QTemporaryDir dir;
    QProcess shooter;
    shooter.setWorkingDirectory(dir.path());
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    if (!shooter.waitForStarted(5000) || !QTest::qWaitFor([&] { return shooter.state() == QProcess::NotRunning; }, 10000))
        return {};
    const QStringList shots = QDir(dir.path()).entryList({QStringLiteral("*.png")});
    return shots.isEmpty() ? QImage() : QImage(dir.filePath(shots.first())).convertToFormat(QImage::Format_RGB32);
}

// Draws the scene as it stands, shows it, and returns it as drawn, in the
// scene window's device pixels, top row first. The frame loop is held
// meanwhile, so that this frame stays on the screen until Release.
QImage ShowStillScene()
{
    View().HoldFrames(true);
    EXPECT_TRUE(View().MakeGlCurrent());
    View().DrawScene(PassKind::Render);
    const QSize size = View().Surface()->size() * View().Surface()->devicePixelRatio();
    QImage frame(size, QImage::Format_RGBA8888);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.width(), size.height(), GL_RGBA, GL_UNSIGNED_BYTE, frame.bits());
    View().Context()->swapBuffers(View().Surface());
    QTest::qWait(300);  // the compositor's next repaint
    return frame.mirrored().convertToFormat(QImage::Format_RGB32);
}

bool Near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 2 && std::abs(qGreen(a) - qGreen(b)) <= 2 && std::abs(qBlue(a) - qBlue(b)) <= 2;
}

bool SameAt(const QImage &screen, QPoint at, const QImage &patch)
{
    for (int y = 0; y < patch.height(); ++y)
        for (int x = 0; x < patch.width(); ++x)
            if (!Near(screen.pixel(at.x() + x, at.y() + y), patch.pixel(x, y)))
                return false;
    return true;
}

// Where a piece of the frame shows on the screen, found pixel by pixel.
std::optional<QPoint> FindPiece(const QImage &frame, QRect piece, const QImage &screen)
{
    const QImage patch = frame.copy(piece);
    for (int y = 0; y + patch.height() <= screen.height(); ++y)
        for (int x = 0; x + patch.width() <= screen.width(); ++x)
            if (Near(screen.pixel(x, y), patch.pixel(0, 0)) && SameAt(screen, {x, y}, patch))
                return QPoint(x, y);
    return std::nullopt;
}

// Where the frame's top left corner is on the screen: where a piece of one
// of its quarters shows there (the compositor's pointer may cover another).
std::optional<QPoint> FindOnScreen(const QImage &frame, const QImage &screen)
{
    for (QPoint quarter : {QPoint(1, 1), QPoint(3, 1), QPoint(1, 3), QPoint(3, 3)}) {
        const QRect piece(frame.width() * quarter.x() / 4 - 24, frame.height() * quarter.y() / 4 - 24, 48, 48);
        if (const std::optional<QPoint> found = FindPiece(frame, piece, screen))
            return *found - piece.topLeft();
    }
    return std::nullopt;
}

struct WaylandDesktop : ::testing::Test {
    ScratchDir dir;

    void SetUp() override
    {
        if (!OnWayland())
            GTEST_SKIP() << "runs as a Wayland client (tests/support/with_weston.sh)";
        StartFreshApplication();
    }
    void TearDown() override
    {
        if (ApplicationRunning())
            View().HoldFrames(false);
        StopApplication();
    }

    // The scene window's top left corner on the compositor's screen, in
    // device pixels, found by the frame shown there.
    std::optional<QPoint> SceneOnScreen()
    {
        const QImage frame = ShowStillScene();
        const QImage screen = GrabScreen();
        EXPECT_FALSE(screen.isNull()) << "weston-screenshooter grabbed nothing";
        const std::optional<QPoint> corner = screen.isNull() ? std::nullopt : FindOnScreen(frame, screen);
        if (!corner) {  // for a look at what was drawn and what was shown
            frame.save(QString::fromStdString(dir.Path()) + "../orvanto-wayland-frame.png");
            screen.save(QString::fromStdString(dir.Path()) + "../orvanto-wayland-screen.png");
        }
        return corner;
    }
};

// The compositor's device pixel under a point of a widget of the main
// window, the scene window's corner being at sceneCorner.
QPoint DevicePoint(QPoint sceneCorner, const QWidget &widget, QPoint local)
{
    const qreal ratio = View().Surface()->devicePixelRatio();
    const QPoint fromScene = widget.mapTo(&MainWindow(), local) - View().Area().mapTo(&MainWindow(), QPoint());
    return sceneCorner + QPoint(int((fromScene.x() + 0.5) * ratio), int((fromScene.y() + 0.5) * ratio));
}

// A real click at a device pixel of the compositor's screen. The pointer
// first leaves weston's window and comes back, as weston follows the
// pointer only from the moment it enters.
bool ClickOnCompositor(QPoint devicePoint)
{
    const QRect window = *SeatWindow();
    const QPoint target = window.topLeft() + devicePoint;
    return MoveRealPointer(window.bottomRight() + QPoint(8, 8)) && MoveRealPointer(target + QPoint(4, 4)) &&
           MoveRealPointer(target) && ClickRealMouse(target);
}

TEST_F(WaylandDesktop, TheSceneShowsOnTheCompositorsScreen)
{
    EXPECT_TRUE(View().Surface()->isExposed());
    // The scene window's buffers have the screen's density.
    EXPECT_EQ(View().Surface()->devicePixelRatio(), qEnvironmentVariableIntValue("ORVANTO_TEST_WESTON_SCALE"));
    const std::optional<QPoint> corner = SceneOnScreen();
    ASSERT_TRUE(corner) << "the scene's frame is nowhere on the compositor's screen";
    // The scene window lies under the path panel, inside the main window.
    EXPECT_GE(corner->x(), 0);
    EXPECT_GE(corner->y(), 0);
}

struct WaylandSeat : WaylandDesktop {
    void SetUp() override
    {
        WaylandDesktop::SetUp();
        if (IsSkipped())
            return;
        if (!SeatWindow())
            GTEST_SKIP() << "a headless weston has no seat";
        for (const char *name : {"a", "b", "c", "d", "e", "f"})
            dir.AddFile(name);
        OpenInCurrentView(dir.Path());
        SettleObjects();
    }

    // A real click on the scene at an entry's place, the camera standing
    // still in front of it; whether the scene was found on the screen and
    // the click reached it. weston may drop the first click after the
    // pointer enters its window: a click that picked nothing at all (no
    // picking pass ran) is given once more.
    bool ClickEntry(int index)
    {
        const Vec3 place = View().Places().entries[size_t(index)].drawPos;
        float yaw, pitch;
        LookAt(place + Vec3{0, 1, 12}, place, yaw, pitch);
        FreezeCamera(place + Vec3{0, 1, 12}, yaw, pitch);
        const std::optional<QPoint> corner = SceneOnScreen();
        if (!corner)
            return false;
        const QPoint target = DevicePoint(*corner, *MainWindow().centralWidget(), ClientPointOf(place));
        View().HoldFrames(false);
        for (int attempt = 0; attempt < 2; ++attempt) {
            const int before = LogLineCount();
            if (!ClickOnCompositor(target))
                return false;
            const auto picked = [before] { return LogTexts(before).filter(QStringLiteral("Id picked")).size() > 0; };
            if (QTest::qWaitFor(picked, 1500))
                return true;
        }
        return false;
    }
};

TEST_F(WaylandSeat, AClickPicksTheObjectUnderThePointer)
{
    for (const char *name : {"c", "e"}) {
        const int index = IndexOfName(name);
        const int before = LogLineCount();
        ASSERT_TRUE(ClickEntry(index)) << name << ": the scene is nowhere on the screen, or no click reached it";
        EXPECT_TRUE(QTest::qWaitFor([&] { return Nav().CurrentIndex() == index; }, 3000))
            << name << ": current " << CurrentName();
        const DrawnCounts &drawn = View().State().pointer.picked;
        EXPECT_TRUE(LogTexts(before).contains(QStringLiteral("Id picked = %1").arg(drawn.drives + drawn.trail + index + 1)))
            << LogTexts(before).join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(WaylandSeat, AKeyMovesTheSelection)
{
    ASSERT_TRUE(ClickEntry(IndexOfName("b")));  // the window takes the keyboard with the click
    ASSERT_TRUE(QTest::qWaitFor([] { return CurrentName() == "b"; }, 3000));
    ASSERT_TRUE(QTest::qWaitFor([] { return QGuiApplication::applicationState() == Qt::ApplicationActive; }, 3000));
    ASSERT_TRUE(PressRealKey(KeysymRight));
    EXPECT_TRUE(QTest::qWaitFor([] { return CurrentName() == "c"; }, 3000)) << CurrentName();
}

// Presses a real key that opens the selection dialog and closes the dialog
// with Esc once it has the keyboard; whether it opened and closed and the
// main window has the keyboard again.
bool OpenAndCloseTheSelectionDialog(unsigned long keysym)
{
    bool closed = false;
    WhenAWindowShows([&](QWidget &window) {
        EXPECT_EQ(&window, &SelectionDialog());
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.isActiveWindow(); }, 3000));
        EXPECT_TRUE(PressRealKey(KeysymEscape));
        closed = QTest::qWaitFor([&] { return !window.isVisible(); }, 3000);
        if (!closed)
            window.close();  // so that the test goes on
    });
    // The compositor hands the keyboard back to the main window.
    return PressRealKey(keysym) && QTest::qWaitFor([&] { return closed; }, 5000) &&
           QTest::qWaitFor([] { return MainWindow().isActiveWindow(); }, 3000);
}

// The keypad's plus and minus open the selection dialog and mark and unmark
// by its mask, its times inverts the marks, as on X.
TEST_F(WaylandSeat, TheKeypadKeysMarkAndUnmarkByTheMask)
{
    ASSERT_TRUE(ClickEntry(IndexOfName("b")));
    ASSERT_TRUE(QTest::qWaitFor([] { return QGuiApplication::applicationState() == Qt::ApplicationActive; }, 3000));
    Nav().SetMarkMask("*");
    const auto marked = [](int count) {
        return QTest::qWaitFor([count] { return Nav().Listing().markedCount == count; }, 3000);
    };
    ASSERT_TRUE(OpenAndCloseTheSelectionDialog(KeysymKeypadAdd)) << "NUM + opened no selection dialog";
    EXPECT_TRUE(marked(6)) << Nav().Listing().markedCount;
    ASSERT_TRUE(PressRealKey(KeysymKeypadMultiply));
    EXPECT_TRUE(marked(0)) << Nav().Listing().markedCount;
    ASSERT_TRUE(PressRealKey(KeysymKeypadMultiply));
    EXPECT_TRUE(marked(6)) << Nav().Listing().markedCount;
    ASSERT_TRUE(OpenAndCloseTheSelectionDialog(KeysymKeypadSubtract)) << "NUM - opened no selection dialog";
    EXPECT_TRUE(marked(0)) << Nav().Listing().markedCount;
}

TEST_F(WaylandSeat, TheMenusAndADialogOpenOnTheScreen)
{
    ASSERT_TRUE(ClickEntry(IndexOfName("b")));
    ASSERT_TRUE(QTest::qWaitFor([] { return QGuiApplication::applicationState() == Qt::ApplicationActive; }, 3000));
    // A click on the files menu's title opens it.
    const std::optional<QPoint> corner = SceneOnScreen();
    ASSERT_TRUE(corner);
    View().HoldFrames(false);
    QMenuBar &bar = *MainWindow().menuBar();
    ASSERT_TRUE(ClickOnCompositor(DevicePoint(*corner, bar, bar.actionGeometry(bar.actions().first()).center())));
    ASSERT_TRUE(QTest::qWaitFor([] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); }, 3000));
    QMenu *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    EXPECT_EQ(menu->menuAction(), bar.actions().first());
    EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->windowHandle() && menu->windowHandle()->isExposed(); }, 3000));
    ASSERT_TRUE(PressRealKey(KeysymEscape));
    EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, 3000));

    // The bottom toolbar's marking button opens the selection dialog, a
    // window of its own over the main one, exposed by the compositor.
    QWidget *button = nullptr;
    for (QToolBar *bar : MainWindow().findChildren<QToolBar *>())
        if (QWidget *found = bar->widgetForAction(MainWindow().Actions().markGroupButton))
            button = found;
    ASSERT_TRUE(button);
    bool closed = false;
    WhenAWindowShows([&](QWidget &window) {
        EXPECT_EQ(&window, &SelectionDialog());
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.windowHandle()->isExposed(); }, 3000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.isActiveWindow(); }, 3000));  // it has the keyboard
        EXPECT_EQ(window.windowHandle()->transientParent(), MainWindow().windowHandle());
        EXPECT_TRUE(PressRealKey(KeysymEscape));
        closed = QTest::qWaitFor([&] { return !window.isVisible(); }, 3000);
        if (!closed)
            window.close();  // so that the test goes on
    });
    ASSERT_TRUE(ClickOnCompositor(DevicePoint(*corner, *button, button->rect().center())));
    EXPECT_TRUE(QTest::qWaitFor([&] { return closed; }, 5000)) << "Esc did not close the dialog";
}

}  // namespace
