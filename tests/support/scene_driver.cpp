#include "tests/support/scene_driver.h"

#include "app/eventlog.h"
#include "app/maincommands.h"
#include "panel/fmmanazer.h"
#include "tests/support/app_fixture.h"
#include "tests/support/scene_insides.h"
#include "view3d/glsurface.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QTest>
#include <GL/gl.h>
#include <GL/glu.h>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

QStringList LogTexts(int from)
{
    QStringList lines;
    for (int i = from; i < MainWindow().LogLines().Count(); ++i)
        lines << MainWindow().LogLines().Line(i).section(QStringLiteral(" : "), 1);
    return lines;
}

int LogLineCount() { return MainWindow().LogLines().Count(); }

uint16_t PressKey(int virtualKey, ShiftState shift)
{
    uint16_t key = uint16_t(virtualKey);
    View().Input().KeyDown(key, shift);
    return key;
}

void TypeKey(Qt::Key key, Qt::KeyboardModifiers modifiers) { QTest::keyClick(View().Surface(), key, modifiers); }

DirEntry &RecordToSetUp(int index) { return const_cast<DirEntry &>(*Nav().Listing().items[size_t(index)]); }

std::string CurrentName() { return Nav().HasCurrent() ? Nav().Current().name : std::string(); }

std::vector<std::string> ListedNames()
{
    std::vector<std::string> names;
    for (int i = 0; i < Nav().Listing().count; ++i)
        names.push_back(Nav().Listing().items[size_t(i)]->name);
    return names;
}

int IndexOfName(const std::string &name)
{
    for (int i = 0; i < Nav().Listing().count; ++i)
        if (Nav().Listing().items[size_t(i)]->name == name)
            return i;
    return -1;
}

void StepFrames(int frames)
{
    View().MakeGlCurrent();
    for (int i = 0; i < frames; ++i) {
        View().StepScene();
        View().DrawScene(PassKind::Render);
    }
}

namespace {

bool Near(Vec3 a, Vec3 b)
{
    return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f && std::fabs(a.z - b.z) < 1e-3f;
}

bool AllSettled()
{
    const ScenePlaces &places = View().Places();
    for (int i = 0; i < Nav().Drives().driveCount; ++i)
        if (!Near(places.drives.drawPos[size_t(i)], places.drives.layoutPos[size_t(i)]))
            return false;
    if (Nav().Depth() > 0)
        for (int i = 0; i < Nav().Listing().count; ++i)
            if (!Near(places.entries[size_t(i)].drawPos, places.entries[size_t(i)].layoutPos))
                return false;
    return true;
}

}  // namespace

void SettleObjects()
{
    for (int pass = 0; pass < 2000 && !AllSettled(); ++pass)
        StepFrames(1);
}

void LookAt(Vec3 from, Vec3 to, float &yaw, float &pitch)
{
    Vec3 b = to - from;
    float flat = std::sqrt(b.x * b.x + b.z * b.z);
    yaw = std::acos(-b.z / flat) / DegToRad;
    if (b.x > 0)
        yaw = -yaw;
    pitch = std::asin(b.y / std::sqrt(flat * flat + b.y * b.y)) / DegToRad;
}

void FreezeCamera(Vec3 position, float yaw, float pitch)
{
    if (MainWindow().Actions().autoMoveAction->isChecked())
        MainWindow().Commands().ToggleAutoMove();
    if (MainWindow().Actions().autoLookAction->isChecked())
        MainWindow().Commands().ToggleAutoLook();
    CameraState &camera = Insides(View()).State().camera;
    camera.liftSpeed = camera.depthSpeed = camera.strafeSpeed = camera.forwardSpeed = camera.turnSpeed =
        camera.tiltSpeed = camera.flySpeed = 0;
    camera.cameraPos = position;
    camera.heading.yaw = yaw;
    camera.heading.pitch = pitch;
    StepFrames(1);
}

std::array<double, 3> WindowPointOf(Vec3 world)
{
    View().MakeGlCurrent();
    GLdouble modelView[16], projection[16];
    GLint viewport[4];
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    const ViewVectors &v = View().State().camera.view;
    gluLookAt(v.eye.x, v.eye.y, v.eye.z, v.lookAt.x, v.lookAt.y, v.lookAt.z, v.up.x, v.up.y, v.up.z);
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
    glPopMatrix();
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLdouble wx, wy, wz;
    gluProject(world.x, world.y, world.z, modelView, projection, viewport, &wx, &wy, &wz);
    return {wx, wy, wz};
}

std::vector<unsigned char> ReadFrame()
{
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    std::vector<unsigned char> rgba(size_t(viewport[2]) * size_t(viewport[3]) * 4);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(viewport[0], viewport[1], viewport[2], viewport[3], GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
}

QPoint ClientPointOf(Vec3 world)
{
    const auto [wx, wy, wz] = WindowPointOf(world);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    // The viewport counts device pixels, several per client pixel on a
    // screen of high density.
    const qreal ratio = View().Surface()->devicePixelRatio();
    QPoint sceneTop = View().ClientOrigin();
    // The window's top is the viewport's, also where the viewport reaches
    // below the window's bottom.
    const int column = int(std::floor(wx)), row = viewport[1] + viewport[3] - 1 - int(std::floor(wy));  // from the top
    return sceneTop + QPoint(int(std::floor(column / ratio)), int(std::floor(row / ratio)));
}

namespace {

QPoint ScenePoint(QPoint clientPoint)
{
    return clientPoint - View().ClientOrigin();
}

}  // namespace

void ClickScene(QPoint clientPoint) { QTest::mouseClick(View().Surface(), Qt::LeftButton, {}, ScenePoint(clientPoint)); }

void DoubleClickScene(QPoint clientPoint)
{
    QTest::mouseDClick(View().Surface(), Qt::LeftButton, {}, ScenePoint(clientPoint));
}

namespace {

// The X input focus, set through the application's own X connection.
bool SetInputFocus(xcb_window_t window)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return false;
    xcb_set_input_focus(x11->connection(), XCB_INPUT_FOCUS_NONE, window, XCB_CURRENT_TIME);
    xcb_flush(x11->connection());
    return true;
}

// A window of another X client, as another program on the desktop would
// have: a window manager keeps the focus where it is given, whereas it takes
// back a focus set to no window at all.
class OtherClientWindow {
public:
    // A small window in the corner; or, with a colour (0xRRGGBB on the
    // test display's true-colour screen), one filled with it over the area
    // given, where no window manager moves it.
    explicit OtherClientWindow(QRect area = QRect(0, 0, 64, 64), std::optional<uint32_t> colour = std::nullopt)
        : connection_(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(connection_))
            return;
        xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        window_ = xcb_generate_id(connection_);
        const uint32_t values[] = {colour.value_or(0), 1};
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, int16_t(area.x()),
                          int16_t(area.y()), uint16_t(area.width()), uint16_t(area.height()), 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                          colour ? XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT : 0, colour ? values : nullptr);
        xcb_map_window(connection_, window_);
        xcb_flush(connection_);
    }
    ~OtherClientWindow() { xcb_disconnect(connection_); }
    OtherClientWindow(const OtherClientWindow &) = delete;
    OtherClientWindow &operator=(const OtherClientWindow &) = delete;

    // Gives it the X focus once it is shown (a window manager maps it in
    // its own time, and X refuses the focus to a window not yet viewable).
    bool TakeFocus()
    {
        if (window_ == XCB_NONE || !QTest::qWaitFor([this] { return Viewable(); }, 5000))
            return false;
        xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_NONE, window_, XCB_CURRENT_TIME);
        xcb_flush(connection_);
        return true;
    }

    void Unmap()
    {
        xcb_unmap_window(connection_, window_);
        xcb_flush(connection_);
    }

private:
    bool Viewable() const
    {
        xcb_get_window_attributes_reply_t *reply = xcb_get_window_attributes_reply(
            connection_, xcb_get_window_attributes(connection_, window_), nullptr);
        const bool viewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(reply);
        return viewable;
    }

    xcb_connection_t *connection_;
    xcb_window_t window_ = XCB_NONE;
};

// The window holding the focus while the application is deactivated.
std::unique_ptr<OtherClientWindow> otherClient;

}  // namespace

bool DeactivateApplication() { return DeactivateApplicationUnder(QRect(0, 0, 64, 64), std::nullopt); }

bool DeactivateApplicationUnder(QRect screenArea, std::optional<uint32_t> colour)
{
    otherClient = std::make_unique<OtherClientWindow>(screenArea, colour);
    if (!otherClient->TakeFocus())
        return false;
    return QTest::qWaitFor([] { return QGuiApplication::applicationState() != Qt::ApplicationActive; }, 5000);
}

void UncoverScreen()
{
    if (otherClient)
        otherClient->Unmap();
}

// The focus is given back through X as well: X ignores a focus request
// stamped earlier than the last focus change, and the toolkit stamps its
// own with the time of the last event it saw.
bool ReactivateApplication()
{
    if (!SetInputFocus(xcb_window_t(View().Surface()->winId())))
        return false;
    const bool active =
        QTest::qWaitFor([] { return QGuiApplication::applicationState() == Qt::ApplicationActive; }, 5000);
    otherClient.reset();
    return active;
}

bool GiveKeyboardToMainWindow()
{
    if (!SetInputFocus(xcb_window_t(MainWindow().winId())))
        return false;
    return QTest::qWaitFor([] { return QGuiApplication::focusWindow() == MainWindow().windowHandle(); }, 5000);
}
