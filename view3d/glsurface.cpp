#include "view3d/glsurface.h"

#include "view3d/sceneview.h"
#include "view3d/keymap.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWheelEvent>
#include <cmath>
#include <optional>
#include <utility>

namespace {

std::optional<MouseButton> ButtonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return MouseButton::Left;
    case Qt::RightButton: return MouseButton::Right;
    case Qt::MiddleButton: return MouseButton::Middle;
    default: return std::nullopt;
    }
}

constexpr int WheelNotch = 120;  // angle delta of one notch, in eighths of a degree

} // namespace

QSurfaceFormat SceneSurfaceFormat()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setAlphaBufferSize(0);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(0);
    format.setSamples(0);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    format.setSwapInterval(1);
    return format;
}

GlSurface::GlSurface(SceneView &view, const QCursor &cursor) : view_(view)
{
    setSurfaceType(QSurface::OpenGLSurface);
    setFormat(SceneSurfaceFormat());
    setCursor(cursor);
}

// Mouse positions are handed on in the main window's client coordinates,
// which count from the top of the top toolbar, as picking expects.
QPoint GlSurface::ClientPoint(const QPointF &windowPoint) const
{
    const QPoint sceneTop = view_.ClientOrigin();
    return sceneTop + QPoint(int(std::floor(windowPoint.x())), int(std::floor(windowPoint.y())));
}

void GlSurface::exposeEvent(QExposeEvent *)
{
    if (isExposed())
        view_.Paint();
}

// A resize shows the scene at its new size, also where the window system
// exposes nothing (a window made smaller).
void GlSurface::resizeEvent(QResizeEvent *)
{
    if (isExposed())
        view_.Paint();
}

void GlSurface::mousePressEvent(QMouseEvent *event)
{
    view_.Input().NoteModifiers(event->modifiers());
    const QPoint point = ClientPoint(event->position());
    if (event->button() == Qt::LeftButton) {
        leftPressed_ = true;
        pressPoint_ = point;
    }
    if (const auto button = ButtonOf(event->button()))
        view_.Input().MouseDown(*button, ShiftOf(event->modifiers()), point.x(), point.y());
    if (event->button() == Qt::LeftButton)
        pressOnCurrent_ = view_.Input().PressHoldsCurrentObject();
}

void GlSurface::mouseMoveEvent(QMouseEvent *event)
{
    view_.Input().NoteModifiers(event->modifiers());
    const QPoint point = ClientPoint(event->position());
    // A press that turns into a drag is no click: from the current object
    // the drag carries it out, elsewhere it turns the camera.
    if (leftPressed_ && (point - pressPoint_).manhattanLength() >= QGuiApplication::styleHints()->startDragDistance()) {
        leftPressed_ = false;
        if (std::exchange(pressOnCurrent_, false)) {
            view_.Input().DragCurrentObject();
            return;
        }
    }
    view_.Input().MouseMove(ShiftOf(event->modifiers()), point.x(), point.y());
}

void GlSurface::mouseReleaseEvent(QMouseEvent *event)
{
    view_.Input().NoteModifiers(event->modifiers());
    const QPoint point = ClientPoint(event->position());
    if (event->button() == Qt::LeftButton && leftPressed_) {
        leftPressed_ = false;
        view_.Input().Click();
    }
    if (const auto button = ButtonOf(event->button()))
        view_.Input().MouseUp(*button, ShiftOf(event->modifiers()), point.x(), point.y());
}

// The click of a double click has been handled by then; its second release
// is no click of its own.
void GlSurface::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    leftPressed_ = false;
    view_.Input().DoubleClick();
}

void GlSurface::wheelEvent(QWheelEvent *event)
{
    view_.Input().NoteModifiers(event->modifiers());
    const ShiftState shift = ShiftOf(event->modifiers());
    wheelRemainder_ += event->angleDelta().y();
    for (; wheelRemainder_ >= WheelNotch; wheelRemainder_ -= WheelNotch)
        view_.Input().MouseWheelUp(shift);
    for (; wheelRemainder_ <= -WheelNotch; wheelRemainder_ += WheelNotch)
        view_.Input().MouseWheelDown(shift);
}
