#include "platform/drawnframe.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace {

// The border's width, the room left and right of the title, and between
// the close button and the strip's edges.
constexpr int Border = 1, Padding = 4, ButtonInset = 2;

QFont BoldFont(const QWidget &window)
{
    QFont font = window.font();
    font.setBold(true);
    return font;
}

}  // namespace

DrawnFrame::DrawnFrame(QWidget &window)
    : QWidget(&window), window_(window), titleFont_(BoldFont(window)),
      stripHeight_(std::max(QFontMetrics(titleFont_).height() + 6, 18))
{
    setMouseTracking(true);
    window.installEventFilter(this);
    FollowWindow();
    raise();
}

QMargins DrawnFrame::Margins() const { return {Border, Border + stripHeight_, Border, Border}; }

// Of the window's width, which a hidden window tells its children only
// once it shows.
QRect DrawnFrame::Strip() const { return {Border, Border, window_.width() - 2 * Border, stripHeight_}; }

QRect DrawnFrame::CloseButton() const
{
    const QRect strip = Strip();
    const int side = stripHeight_ - 2 * ButtonInset;
    return {strip.right() + 1 - ButtonInset - side, strip.top() + ButtonInset, side, side};
}

QRect DrawnFrame::TitleRect() const
{
    const QRect strip = Strip();
    return {strip.left() + Padding, strip.top(), CloseButton().left() - Padding - (strip.left() + Padding),
            strip.height()};
}

QString DrawnFrame::ShownTitle() const
{
    return QFontMetrics(titleFont_).elidedText(window_.windowTitle(), Qt::ElideRight, TitleRect().width());
}

int DrawnFrame::WidthForTitle(const QString &title) const
{
    const int side = stripHeight_ - 2 * ButtonInset;
    // The text's width has fractions of a pixel, which eliding counts.
    const int text = int(std::ceil(QFontMetricsF(titleFont_).horizontalAdvance(title)));
    return text + 2 * Padding + side + ButtonInset + 2 * Border;
}

// The frame covers the window's edges only, so that the window's own
// controls inside take their clicks and paint themselves.
void DrawnFrame::FollowWindow()
{
    setGeometry(window_.rect());
    setMask(QRegion(rect()) - QRegion(rect().marginsRemoved(Margins())));
    update();
}

bool DrawnFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &window_) {
        if (event->type() == QEvent::Resize)
            FollowWindow();
        else if (event->type() == QEvent::WindowTitleChange)
            update();
    }
    return QWidget::eventFilter(watched, event);
}

bool DrawnFrame::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        update();  // the strip shows whether the window has the keyboard
        break;
    case QEvent::Leave:
        SetCloseHovered(false);
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void DrawnFrame::SetCloseHovered(bool hovered)
{
    if (hovered != closeHovered_) {
        closeHovered_ = hovered;
        update(CloseButton());
    }
}

void DrawnFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    PaintStrip(painter);
}

// The strip in the selection colours while the window has the keyboard,
// else in the window's own, as window managers mark the active window.
void DrawnFrame::PaintStrip(QPainter &painter) const
{
    const bool active = window_.isActiveWindow();
    const QColor fill = active ? palette().color(QPalette::Active, QPalette::Highlight)
                               : palette().color(QPalette::Inactive, QPalette::Window).darker(112);
    const QColor ink = active ? palette().color(QPalette::Active, QPalette::HighlightedText)
                              : palette().color(QPalette::Inactive, QPalette::WindowText);
    painter.fillRect(Strip(), fill);
    painter.setFont(titleFont_);
    painter.setPen(ink);
    painter.drawText(TitleRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, ShownTitle());
    PaintCloseButton(painter, ink);
}

// A cross in the title's colour, on a shade of it while the pointer is
// over the button and a deeper one while it is held down.
void DrawnFrame::PaintCloseButton(QPainter &painter, const QColor &ink) const
{
    const QRect button = CloseButton();
    if (closeHovered_) {
        QColor shade = ink;
        shade.setAlphaF(closePressed_ ? 0.35f : 0.18f);
        painter.fillRect(button, shade);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink, std::max(1.5, button.width() / 9.0), Qt::SolidLine, Qt::RoundCap));
    const QRectF cross = QRectF(button).adjusted(button.width() * 0.3, button.height() * 0.3,
                                                -button.width() * 0.3, -button.height() * 0.3);
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.topRight(), cross.bottomLeft());
}

void DrawnFrame::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    const QPoint at = event->position().toPoint();
    if (CloseButton().contains(at)) {
        closePressed_ = true;
        update(CloseButton());
    } else if (Strip().contains(at) && window_.windowHandle()) {
        window_.windowHandle()->startSystemMove();
    }
}

void DrawnFrame::mouseMoveEvent(QMouseEvent *event)
{
    SetCloseHovered(CloseButton().contains(event->position().toPoint()));
    QWidget::mouseMoveEvent(event);
}

// The button closes the window when let go over it, as a push button
// does; let go elsewhere, it does nothing.
void DrawnFrame::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !closePressed_)
        return QWidget::mouseReleaseEvent(event);
    closePressed_ = false;
    update(CloseButton());
    if (CloseButton().contains(event->position().toPoint()))
        window_.close();
}
