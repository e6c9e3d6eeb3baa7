#pragma once

#include <QWindow>

class QSurfaceFormat;
class SceneView;

// The format the scene window asks for: picking reads object numbers back
// from the colour buffer, which needs 8 bits per channel; the window needs
// no alpha of its own.
QSurfaceFormat SceneSurfaceFormat();

// The native window the scene is drawn into, embedded in the main window's
// client area. Its rendering context belongs to the scene view; this class
// only forwards the window's exposure, resizes and mouse events to the view's
// handlers (its keys come through the main window's key handling).
class GlSurface : public QWindow {
public:
    GlSurface(SceneView &view, const QCursor &cursor);

protected:
    void exposeEvent(QExposeEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    QPoint ClientPoint(const QPointF &windowPoint) const;

    SceneView &view_;
    bool leftPressed_ = false;  // a press seen on this window, for the click event
    QPoint pressPoint_;         // where that press was, to tell a click from a drag
    bool pressOnCurrent_ = false;  // that press held the current object: a drag carries it out
    int wheelRemainder_ = 0;    // wheel movement short of a whole notch
};
