#pragma once

#include <QWindow>

class TForma;

// The native window the scene is drawn into, embedded in the main window's
// scene area. Its rendering context belongs to TForma (FormCreate); this
// class only forwards the window's events to the main window's handlers.
class GlSurface : public QWindow {
public:
    explicit GlSurface(TForma &form);

protected:
    void exposeEvent(QExposeEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    TForma &form_;
    bool leftPressed_ = false;  // a press seen on this window, for the click event
};
