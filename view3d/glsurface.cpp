#include "view3d/glsurface.h"

#include "app/forma.h"
#include "view3d/keymap.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWheelEvent>
#include <cmath>
#include <optional>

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

GlSurface::GlSurface(TForma &form) : form_(form)
{
    setSurfaceType(QSurface::OpenGLSurface);
    // Picking reads object numbers back from the colour buffer, which needs
    // 8 bits per channel; the window needs no alpha of its own.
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
    setFormat(format);
    setCursor(form.cursor());
}

// Mouse positions are handed on in the main window's client coordinates,
// which count from the top of the top toolbar, as picking expects.
QPoint GlSurface::ClientPoint(const QPointF &windowPoint) const
{
    const QPoint sceneTop = form_.sceneArea->mapTo(form_.centralWidget(), QPoint(0, 0));
    return sceneTop + QPoint(int(std::floor(windowPoint.x())), int(std::floor(windowPoint.y())));
}

void GlSurface::exposeEvent(QExposeEvent *)
{
    if (isExposed())
        form_.FormPaint();
}

void GlSurface::mousePressEvent(QMouseEvent *event)
{
    form_.scene.heldKeys.NoteModifiers(event->modifiers());
    const QPoint point = ClientPoint(event->position());
    if (event->button() == Qt::LeftButton) {
        leftPressed_ = true;
        pressPoint_ = point;
    }
    if (const auto button = ButtonOf(event->button()))
        form_.FormMouseDown(*button, ShiftOf(event->modifiers()), point.x(), point.y());
}

void GlSurface::mouseMoveEvent(QMouseEvent *event)
{
    form_.scene.heldKeys.NoteModifiers(event->modifiers());
    const QPoint point = ClientPoint(event->position());
    // A press that turns into a drag (the mouse look) is no click.
    if (leftPressed_ && (point - pressPoint_).manhattanLength() >= QGuiApplication::styleHints()->startDragDistance())
        leftPressed_ = false;
    form_.FormMouseMove(ShiftOf(event->modifiers()), point.x(), point.y());
}

void GlSurface::mouseReleaseEvent(QMouseEvent *event)
{
    form_.scene.heldKeys.NoteModifiers(event->modifiers());
    const QPoint point = ClientPoint(event->position());
    if (event->button() == Qt::LeftButton && leftPressed_) {
        leftPressed_ = false;
        form_.FormClick();
    }
    if (const auto button = ButtonOf(event->button()))
        form_.FormMouseUp(*button, ShiftOf(event->modifiers()), point.x(), point.y());
}

// The click of a double click has been handled by then; its second release
// is no click of its own.
void GlSurface::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    leftPressed_ = false;
    form_.FormDblClick();
}

void GlSurface::wheelEvent(QWheelEvent *event)
{
    form_.scene.heldKeys.NoteModifiers(event->modifiers());
    const ShiftState shift = ShiftOf(event->modifiers());
    wheelRemainder_ += event->angleDelta().y();
    for (; wheelRemainder_ >= WheelNotch; wheelRemainder_ -= WheelNotch)
        form_.FormMouseWheelUp(shift);
    for (; wheelRemainder_ <= -WheelNotch; wheelRemainder_ += WheelNotch)
        form_.FormMouseWheelDown(shift);
}
