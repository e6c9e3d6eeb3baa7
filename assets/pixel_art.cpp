#include "pixel_art.h"

#include <algorithm>

QImage smallPicture(const PictureDrawing& drawing)
{
    return pictureStrip({drawing});
}

QImage pictureStrip(const std::vector<PictureDrawing>& drawings)
{
    QImage strip(kPictureSize * static_cast<int>(drawings.size()), kPictureSize, QImage::Format_RGB32);
    strip.fill(kTransparentKey);
    QPainter painter(&strip);
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        painter.save();
        painter.translate(kPictureSize * static_cast<int>(i), 0);
        painter.setClipRect(0, 0, kPictureSize, kPictureSize);
        drawings[i](painter);
        painter.restore();
    }
    return strip;
}

void line(QPainter& p, QPoint from, QPoint to, QColor colour)
{
    p.setPen(QPen(colour, 1));
    p.drawLine(from, to);
}

void dot(QPainter& p, QPoint at, QColor colour)
{
    p.setPen(QPen(colour, 1));
    p.drawPoint(at);
}

void box(QPainter& p, QRect bounds, QColor fill, QColor outline)
{
    p.fillRect(bounds, outline);
    p.fillRect(bounds.adjusted(1, 1, -1, -1), fill);
}

void polygon(QPainter& p, const QPolygon& corners, QColor fill, QColor outline)
{
    p.setPen(QPen(outline, 1));
    p.setBrush(fill);
    p.drawPolygon(corners);
    p.setBrush(Qt::NoBrush);
}

void folder(QPainter& p, QRect r)
{
    using namespace palette;
    // Tab on the back leaf, then the front leaf.
    box(p, QRect(r.left(), r.top(), r.width() / 2, 3), yellow, darkYellow);
    box(p, QRect(r.left(), r.top() + 2, r.width(), r.height() - 2), yellow, darkYellow);
    line(p, QPoint(r.left() + 1, r.top() + 3), QPoint(r.right() - 1, r.top() + 3), QColor(255, 245, 170));
    line(p, QPoint(r.left() + 1, r.bottom()), QPoint(r.right(), r.bottom()), black);
    line(p, QPoint(r.right(), r.top() + 3), QPoint(r.right(), r.bottom()), black);
}

void page(QPainter& p, QRect r)
{
    using namespace palette;
    const int fold = std::max(2, r.width() / 3);
    polygon(p,
            QPolygon({r.topLeft(), QPoint(r.right() - fold, r.top()), QPoint(r.right(), r.top() + fold),
                      r.bottomRight(), r.bottomLeft()}),
            white, darkGrey);
    polygon(p, QPolygon({QPoint(r.right() - fold, r.top()), QPoint(r.right() - fold, r.top() + fold),
                         QPoint(r.right(), r.top() + fold)}),
            lightGrey, darkGrey);
    for (int y = r.top() + fold + 2; y < r.bottom() - 1; y += 2)
        line(p, QPoint(r.left() + 2, y), QPoint(r.right() - 2, y), blue);
}

void upArrow(QPainter& p)
{
    using namespace palette;
    // Head at the top left, the shaft going down and turning right.
    polygon(p, QPolygon({QPoint(1, 6), QPoint(5, 1), QPoint(9, 6)}), lightGreen, green);
    box(p, QRect(3, 6, 5, 9), lightGreen, green);
    box(p, QRect(3, 10, 12, 5), lightGreen, green);
    line(p, QPoint(4, 6), QPoint(6, 6), lightGreen);
    line(p, QPoint(4, 10), QPoint(6, 11), lightGreen);
    p.fillRect(QRect(4, 7, 3, 7), lightGreen);
}

void arrow(QPainter& p, QPoint tip, int direction, QColor fill)
{
    using namespace palette;
    // A broad head and a short shaft, drawn pointing right and then turned.
    const QPolygon right({QPoint(0, 0), QPoint(-6, -6), QPoint(-6, -3), QPoint(-12, -3), QPoint(-12, 3),
                          QPoint(-6, 3), QPoint(-6, 6)});
    const int quarterTurns[] = {2, 1, 3, 0};
    p.save();
    p.translate(tip);
    p.rotate(90 * quarterTurns[direction]);
    polygon(p, right, fill, navy);
    p.restore();
}

void attributeTicks(QPainter& p)
{
    using namespace palette;
    for (int row = 0; row < 3; ++row) {
        const int top = 1 + 5 * row;
        box(p, QRect(1, top, 5, 5), white, darkGrey);
        line(p, QPoint(8, top + 2), QPoint(14, top + 2), darkGrey);
        if (row != 1) {
            dot(p, QPoint(2, top + 2), green);
            dot(p, QPoint(3, top + 3), green);
            line(p, QPoint(4, top + 2), QPoint(5, top + 1), green);
        }
    }
}
