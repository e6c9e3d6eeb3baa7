#pragma once

#include <QMargins>
#include <QWidget>

// A dialog's frame drawn by the program itself, for a window that asks the
// window system for none: a single-line border and a title strip with the
// whole title and only a close button. The frame lies over the window's
// edges (its shape leaves the inside to the window's own controls); the
// close button closes the window as a window manager's does (a close
// event, which a dialog takes for a rejection), and dragging the strip
// moves the window through the window system.
class DrawnFrame : public QWidget {
    Q_OBJECT

public:
    // Frames the window, which must ask for no frame of the window system;
    // the frame is a child of it, follows its size and title and takes its
    // font as it stands now.
    explicit DrawnFrame(QWidget &window);

    // How far the frame reaches into each side of the window.
    QMargins Margins() const;
    // The title strip and its close button, in the frame's coordinates,
    // which are the window's.
    QRect Strip() const;
    QRect CloseButton() const;
    // The title as the strip shows it: whole where the strip has room,
    // else cut with an ellipsis.
    QString ShownTitle() const;
    // How wide a window must be for the strip to show a title whole.
    int WidthForTitle(const QString &title) const;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QRect TitleRect() const;
    void FollowWindow();
    void SetCloseHovered(bool hovered);
    void PaintStrip(QPainter &painter) const;
    void PaintCloseButton(QPainter &painter, const QColor &ink) const;

    QWidget &window_;
    const QFont titleFont_;
    const int stripHeight_;
    bool closeHovered_ = false;
    bool closePressed_ = false;
};
