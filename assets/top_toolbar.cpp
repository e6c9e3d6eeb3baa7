#include "toolbar_pictures.h"

#include "pixel_art.h"

namespace {

using namespace palette;

void matrixLayout(QPainter& p)
{
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            box(p, QRect(1 + 5 * column, 1 + 5 * row, 4, 4), blue, navy);
}

void planetaryLayout(QPainter& p)
{
    p.setPen(QPen(darkGrey, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRect(1, 4, 13, 8));  // the orbit
    p.setPen(QPen(darkYellow, 1));
    p.setBrush(yellow);
    p.drawEllipse(QRect(5, 5, 5, 5));  // the sun
    box(p, QRect(11, 9, 4, 4), blue, navy);
    box(p, QRect(1, 4, 3, 3), red, darkRed);
}

void autoMove(QPainter& p)
{
    box(p, QRect(7, 4, 8, 8), blue, navy);
    line(p, QPoint(2, 5), QPoint(5, 5), darkGrey);  // motion streaks
    line(p, QPoint(0, 8), QPoint(5, 8), darkGrey);
    line(p, QPoint(2, 11), QPoint(5, 11), darkGrey);
}

void autoLook(QPainter& p)
{
    const QPolygon eyeball({QPoint(0, 8), QPoint(4, 4), QPoint(11, 4), QPoint(15, 8), QPoint(11, 12), QPoint(4, 12)});
    polygon(p, eyeball, white, black);
    p.setPen(QPen(navy, 1));
    p.setBrush(blue);
    p.drawEllipse(QRect(5, 5, 6, 6));
    p.fillRect(QRect(7, 7, 2, 2), black);
    dot(p, QPoint(6, 6), white);
}

// Corners of a cube seen from the front right: front square and back square.
const QRect kFront(1, 5, 10, 10);
const QPoint kDepth(4, -4);

void cubeEdges(QPainter& p, QColor front, QColor back)
{
    const QRect rear = kFront.translated(kDepth);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(back, 1));
    line(p, rear.topLeft(), rear.bottomLeft(), back);
    line(p, rear.bottomLeft(), rear.bottomRight(), back);
    line(p, kFront.bottomLeft(), rear.bottomLeft(), back);
    p.setPen(QPen(front, 1));
    p.drawRect(kFront.adjusted(0, 0, -1, -1));
    line(p, rear.topLeft(), rear.topRight(), front);
    line(p, rear.topRight(), rear.bottomRight(), front);
    line(p, kFront.topLeft(), rear.topLeft(), front);
    line(p, kFront.topRight() - QPoint(1, 0), rear.topRight(), front);
    line(p, kFront.bottomRight() - QPoint(1, 1), rear.bottomRight(), front);
}

void wireframe(QPainter& p)
{
    cubeEdges(p, black, black);
}

void solidFaces(QPainter& p)
{
    const QPoint a = kFront.topLeft(), b = kFront.topRight() - QPoint(1, 0);
    const QPoint c = kFront.bottomRight() - QPoint(1, 1);
    polygon(p, QPolygon({a, a + kDepth, b + kDepth, b}), lightBlue, navy);
    polygon(p, QPolygon({b, b + kDepth, c + kDepth, c}), navy, navy);
    box(p, kFront, blue, navy);
}

void backFaces(QPainter& p)
{
    cubeEdges(p, black, red);
}

void textured(QPainter& p)
{
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            p.fillRect(QRect(2 + 3 * x, 2 + 3 * y, 3, 3), (x + y) % 2 ? yellow : red);
    p.setPen(QPen(black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(1, 1, 13, 13));
}

void lightBulb(QPainter& p)
{
    p.setPen(QPen(darkYellow, 1));
    p.setBrush(yellow);
    p.drawEllipse(QRect(3, 0, 9, 9));
    p.fillRect(QRect(5, 8, 5, 2), yellow);
    box(p, QRect(5, 10, 5, 4), grey, darkGrey);
    line(p, QPoint(5, 12), QPoint(9, 12), darkGrey);
    line(p, QPoint(6, 14), QPoint(8, 14), black);
    dot(p, QPoint(5, 3), white);
    dot(p, QPoint(6, 2), white);
}

// A white label tag with something written on it.
void labelTag(QPainter& p)
{
    box(p, QRect(0, 2, 16, 12), white, darkGrey);
}

void nameLabel(QPainter& p)
{
    labelTag(p);
    // A bold N.
    p.fillRect(QRect(4, 4, 2, 8), black);
    p.fillRect(QRect(10, 4, 2, 8), black);
    for (int i = 0; i < 4; ++i)
        p.fillRect(QRect(6 + i, 5 + 2 * i, 1, 2), black);
}

void sizeLabel(QPainter& p)
{
    // A dimension line between two ticks over a box.
    line(p, QPoint(0, 1), QPoint(0, 6), black);
    line(p, QPoint(15, 1), QPoint(15, 6), black);
    line(p, QPoint(1, 3), QPoint(14, 3), black);
    polygon(p, QPolygon({QPoint(1, 3), QPoint(3, 1), QPoint(3, 5)}), black, black);
    polygon(p, QPolygon({QPoint(14, 3), QPoint(12, 1), QPoint(12, 5)}), black, black);
    box(p, QRect(0, 8, 16, 7), blue, navy);
}

void calendar(QPainter& p)
{
    box(p, QRect(1, 1, 14, 14), white, darkGrey);
    p.fillRect(QRect(1, 1, 14, 4), red);
    for (int x : {4, 11})
        line(p, QPoint(x, 0), QPoint(x, 2), black);
    for (int y = 6; y <= 12; y += 3)
        for (int x = 3; x <= 12; x += 3)
            p.fillRect(QRect(x, y, 2, 2), y == 9 && x == 9 ? red : darkGrey);
}

// A small photograph: sky, sun and a green hill in a frame.
void preview(QPainter& p)
{
    box(p, QRect(0, 2, 16, 13), lightBlue, darkGrey);
    p.setPen(Qt::NoPen);
    p.setBrush(yellow);
    p.drawEllipse(QRect(10, 4, 4, 4));
    polygon(p, QPolygon({QPoint(1, 13), QPoint(6, 7), QPoint(10, 11), QPoint(12, 9), QPoint(14, 13)}), lightGreen,
            green);
}

// A disk bookmark: a tab with the view's digit.
void viewTab(QPainter& p, int digit)
{
    polygon(p, QPolygon({QPoint(2, 15), QPoint(2, 1), QPoint(13, 1), QPoint(13, 15), QPoint(8, 11), QPoint(7, 11)}),
            digit == 1 ? red : green, black);
    const QColor ink = white;
    if (digit == 1) {
        p.fillRect(QRect(7, 3, 2, 7), ink);
        dot(p, QPoint(6, 4), ink);
        line(p, QPoint(6, 9), QPoint(9, 9), ink);
    } else {
        line(p, QPoint(5, 3), QPoint(9, 3), ink);
        line(p, QPoint(10, 4), QPoint(10, 5), ink);
        line(p, QPoint(9, 6), QPoint(6, 7), ink);
        line(p, QPoint(5, 8), QPoint(5, 9), ink);
        line(p, QPoint(5, 9), QPoint(10, 9), ink);
        dot(p, QPoint(4, 4), ink);
    }
}

} // namespace

QImage topToolbarStrip()
{
    return pictureStrip({
        matrixLayout, planetaryLayout, autoMove, autoLook, wireframe, solidFaces, backFaces, textured, lightBulb,
        nameLabel, sizeLabel, calendar, attributeTicks,
        [](QPainter& p) { viewTab(p, 1); },
        [](QPainter& p) { viewTab(p, 2); },
        preview,
    });
}
