#include "tests/support/wayland_seat.h"

#include "app/forma.h"
#include "tests/support/app_fixture.h"
#include "tests/support/real_input.h"
#include "tests/support/scene_driver.h"
#include "view3d/glsurface.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <GL/gl.h>
#include <cmath>
#include <cstdlib>
#include <iterator>

namespace {

// Draws the scene as it stands, shows it, and returns it as drawn, in the
// scene window's device pixels, top row first. The frame loop is held
// meanwhile, so that this frame stays on the screen until it is let go.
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

// Whether the frame shows with its corner at a point of the screen, as far
// as it lies on the screen (at least half of it), but for a few pixels
// (the compositor's pointer may lie over it).
bool FrameAt(const QImage &screen, QPoint corner, const QImage &frame)
{
    const QRect shown = screen.rect() & QRect(corner, frame.size());
    if (2 * qsizetype(shown.width()) * shown.height() < qsizetype(frame.width()) * frame.height())
        return false;
    const qsizetype allowed = qsizetype(shown.width()) * shown.height() / 100;
    qsizetype different = 0;
    for (int y = shown.top(); y <= shown.bottom(); ++y)
        for (int x = shown.left(); x <= shown.right(); ++x)
            if (!Near(screen.pixel(x, y), frame.pixel(x - corner.x(), y - corner.y())) && ++different > allowed)
                return false;
    return true;
}

// Where the frame's top left corner is on the screen: wherever a piece of
// one of its quarters shows, the whole frame is compared there (a piece
// alone may match a smooth stretch elsewhere, and the pointer may cover
// one piece).
std::optional<QPoint> FindOnScreen(const QImage &frame, const QImage &screen)
{
    for (QPoint quarter : {QPoint(1, 1), QPoint(3, 1), QPoint(1, 3), QPoint(3, 3)}) {
        const QRect piece(frame.width() * quarter.x() / 4 - 24, frame.height() * quarter.y() / 4 - 24, 48, 48);
        const QImage patch = frame.copy(piece);
        for (int y = 0; y + patch.height() <= screen.height(); ++y)
            for (int x = 0; x + patch.width() <= screen.width(); ++x)
                if (Near(screen.pixel(x, y), patch.pixel(0, 0)) && SameAt(screen, {x, y}, patch) &&
                    FrameAt(screen, QPoint(x, y) - piece.topLeft(), frame))
                    return QPoint(x, y) - piece.topLeft();
    }
    return std::nullopt;
}

// The compositor's device pixel under a point of a widget, its window's
// top left corner being at windowCorner.
QPoint DevicePoint(QPoint windowCorner, const QWidget &widget, QPoint local)
{
    const qreal ratio = widget.window()->windowHandle()->devicePixelRatio();
    const QPoint inWindow = widget.mapTo(widget.window(), local);
    return windowCorner + QPoint(int((inWindow.x() + 0.5) * ratio), int((inWindow.y() + 0.5) * ratio));
}

// Where the pointer last moved over one of the program's windows while it
// lives, in the coordinates the windows map to (a Wayland client knows no
// place of its windows on the screen, but the scene window's inside the
// main one).
class PointerWatch : public QObject {
public:
    PointerWatch() { qApp->installEventFilter(this); }
    ~PointerWatch() override { qApp->removeEventFilter(this); }
    PointerWatch(const PointerWatch &) = delete;
    PointerWatch &operator=(const PointerWatch &) = delete;

    const std::optional<QPointF> &Seen() const { return seen_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if ((event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) && watched->isWindowType())
            seen_ = static_cast<QWindow *>(watched)->mapToGlobal(static_cast<QSinglePointEvent *>(event)->position());
        return false;
    }

private:
    std::optional<QPointF> seen_;
};

}  // namespace

bool OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

std::optional<QRect> SeatWindow()
{
    const char *geometry = std::getenv("ORVANTO_TEST_WESTON_WINDOW");
    const QStringList numbers = QString::fromUtf8(geometry ? geometry : "").split(QLatin1Char(','));
    if (numbers.size() != 4)
        return std::nullopt;
    return QRect(numbers[0].toInt(), numbers[1].toInt(), numbers[2].toInt(), numbers[3].toInt());
}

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

// The pointer moves to a point beside the target and then onto it, until
// the program has seen the pointer there; only then may a button go down
// (ClickOnWindow, DragOnWindow). weston's X
// window follows the pointer only from the moment it enters, takes no
// notice of it leaving, and may take the first moves after it comes back
// in for where the pointer already is: so the pointer enters from outside
// first, and a move that did not come is made again from another side,
// every other time from outside again (a move does nothing but move).
bool PointAtOnCompositor(QPoint windowCorner, const QWidget &widget, QPoint local)
{
    const QPoint target = SeatWindow()->topLeft() + DevicePoint(windowCorner, widget, local);
    const QPoint outside = SeatWindow()->bottomRight() + QPoint(8, 8);
    const QPointF expected = widget.window()->windowHandle()->mapToGlobal(QPointF(widget.mapTo(widget.window(), local)));
    PointerWatch watch;
    const auto arrived = [&] {
        return watch.Seen() && std::abs(watch.Seen()->x() - expected.x()) <= 1 && std::abs(watch.Seen()->y() - expected.y()) <= 1;
    };
    const QPoint sides[] = {{4, 4}, {-4, -4}, {4, -4}, {-4, 4}, {6, 0}, {0, 6}};
    for (size_t attempt = 0; attempt < std::size(sides); ++attempt) {
        if ((attempt % 2 == 0 && !MoveRealPointer(outside)) || !MoveRealPointer(target + sides[attempt]) ||
            !MoveRealPointer(target))
            return false;
        if (QTest::qWaitFor(arrived, 2000))
            return true;
    }
    return false;
}

bool ClickOnWindow(QPoint windowCorner, const QWidget &widget, QPoint local)
{
    return PointAtOnCompositor(windowCorner, widget, local) &&
           ClickRealMouse(SeatWindow()->topLeft() + DevicePoint(windowCorner, widget, local));
}

// The pointer moves by the distance in steps, as a hand drags.
bool DragOnWindow(QPoint windowCorner, const QWidget &widget, QPoint local, QPoint distance)
{
    if (!PointAtOnCompositor(windowCorner, widget, local) || !SetRealButton(true))
        return false;
    const QPoint start = SeatWindow()->topLeft() + DevicePoint(windowCorner, widget, local);
    constexpr int Steps = 8;
    for (int step = 1; step <= Steps; ++step)
        if (!MoveRealPointer(start + distance * step / Steps))
            return false;
    return SetRealButton(false);
}

// The main window's corner lies as far before the scene window's as the
// scene window lies inside it.
bool ClickOnCompositor(QPoint sceneCorner, const QWidget &widget, QPoint local)
{
    const qreal ratio = View().Surface()->devicePixelRatio();
    const QPoint sceneInWindow = View().Area().mapTo(&MainWindow(), QPoint());
    return ClickOnWindow(sceneCorner - QPoint(int(sceneInWindow.x() * ratio), int(sceneInWindow.y() * ratio)), widget,
                         local);
}

bool ProgramHasTheKeyboard()
{
    return MainWindow().isActiveWindow() && QGuiApplication::applicationState() == Qt::ApplicationActive &&
           View().Loop().reloadDone;
}

bool MainWindowHasTheKeyboard() { return QTest::qWaitFor(ProgramHasTheKeyboard, 5000); }

void WaylandDesktop::SetUp()
{
    if (!OnWayland())
        GTEST_SKIP() << "runs as a Wayland client (tests/support/with_weston.sh)";
    StartFreshApplication();
}

void WaylandDesktop::TearDown()
{
    if (ApplicationRunning())
        View().HoldFrames(false);
    StopApplication();
}

// The compositor shows a picture with one of its next repaints: its screen
// is grabbed until the picture shows there, for a few seconds at the most.
std::optional<QPoint> WaylandDesktop::FindWhenShown(const QImage &picture)
{
    QImage screen;
    std::optional<QPoint> corner;
    for (QDeadlineTimer deadline(5000); !corner && !deadline.hasExpired();) {
        screen = GrabScreen();
        if (screen.isNull())
            break;
        corner = FindOnScreen(picture, screen);
    }
    EXPECT_FALSE(screen.isNull()) << "weston-screenshooter grabbed nothing";
    if (!corner) {  // for a look at what was drawn and what was shown
        picture.save(QString::fromStdString(dir.Path()) + "../orvanto-wayland-frame.png");
        screen.save(QString::fromStdString(dir.Path()) + "../orvanto-wayland-screen.png");
    }
    return corner;
}

std::optional<QPoint> WaylandDesktop::SceneOnScreen() { return FindWhenShown(ShowStillScene()); }

// The compositor's pointer is moved into its screen's far corner first,
// so that it covers no part of the window and nothing there shows it is
// under the pointer.
std::optional<QPoint> WaylandDesktop::WindowOnScreen(QWidget &window)
{
    if (SeatWindow() && MoveRealPointer(SeatWindow()->bottomRight() - QPoint(2, 2)))
        QTest::qWait(100);
    return FindWhenShown(window.grab().toImage().convertToFormat(QImage::Format_RGB32));
}

void WaylandSeat::SetUp()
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

bool WaylandSeat::TakeTheKeyboard()
{
    const std::optional<QPoint> corner = SceneOnScreen();
    View().HoldFrames(false);
    const QLabel &path = MainWindow().PathPanel();
    return corner && ClickOnCompositor(*corner, path, path.rect().center()) && MainWindowHasTheKeyboard();
}

bool WaylandSeat::ClickEntry(int index)
{
    if (!ProgramHasTheKeyboard() && !TakeTheKeyboard())
        return false;
    // The view read again when the keyboard came back lays the entries out
    // anew, flying out of the anchor: the click aims where they stand still.
    SettleObjects();
    const Vec3 place = View().Places().entries[size_t(index)].drawPos;
    float yaw, pitch;
    LookAt(place + Vec3{0, 1, 12}, place, yaw, pitch);
    FreezeCamera(place + Vec3{0, 1, 12}, yaw, pitch);
    const std::optional<QPoint> corner = SceneOnScreen();
    if (!corner)
        return false;
    View().HoldFrames(false);
    const int before = LogLineCount();
    const auto picked = [before] { return LogTexts(before).filter(QStringLiteral("Id picked")).size() > 0; };
    return ClickOnCompositor(*corner, *MainWindow().centralWidget(), ClientPointOf(place)) && QTest::qWaitFor(picked, 10000);
}
