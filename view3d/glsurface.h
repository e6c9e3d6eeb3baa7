#pragma once

#include <QWindow>

class TForma;

// The native window the scene is drawn into, embedded in the main window's
// scene area. Its rendering context belongs to TForma (FormCreate); this
// class only forwards the window's mouse events to the main window's
// handlers (its keys are the main window's, app/keyboard.h).
class GlSurface : public QWindow {
public:
    explicit GlSurface(TForma &form);

protected:
    void exposeEvent(QExposeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    QPoint ClientPoint(const QPointF &windowPoint) const;

    TForma &form_;
    bool leftPressed_ = false;  // a press seen on this window, for the click event
    QPoint pressPoint_;         // where that press was, to tell a click from a drag
    int wheelRemainder_ = 0;    // wheel movement short of a whole notch
};
