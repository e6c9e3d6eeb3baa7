#include "tests/support/wayland_seat.h"

#include "app/forma.h"
#include "tests/support/app_fixture.h"
#include "tests/support/real_input.h"
#include "tests/support/scene_driver.h"
#include "view3d/glsurface.h"

#include <QDir>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <GL/gl.h>
#include <cstdlib>

namespace {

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

QPoint DevicePoint(QPoint sceneCorner, const QWidget &widget, QPoint local)
{
    const qreal ratio = View().Surface()->devicePixelRatio();
    const QPoint fromScene = widget.mapTo(&MainWindow(), local) - View().Area().mapTo(&MainWindow(), QPoint());
    return sceneCorner + QPoint(int((fromScene.x() + 0.5) * ratio), int((fromScene.y() + 0.5) * ratio));
}

// The pointer first leaves weston's window and comes back, as weston
// follows the pointer only from the moment it enters.
bool ClickOnCompositor(QPoint devicePoint)
{
    const QRect window = *SeatWindow();
    const QPoint target = window.topLeft() + devicePoint;
    return MoveRealPointer(window.bottomRight() + QPoint(8, 8)) && MoveRealPointer(target + QPoint(4, 4)) &&
           MoveRealPointer(target) && ClickRealMouse(target);
}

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

std::optional<QPoint> WaylandDesktop::SceneOnScreen()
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

// weston may drop the first click after the pointer enters its window: a
// click that picked nothing at all (no picking pass ran) is given once more.
bool WaylandSeat::ClickEntry(int index)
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
