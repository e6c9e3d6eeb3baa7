#include "toolbar_pictures.h"

#include "pixel_art.h"

namespace {

using namespace palette;

// A bold sign of the marking commands: + mark, - unmark, * invert.
void plusSign(QPainter& p)
{
    p.fillRect(QRect(6, 2, 4, 12), green);
    p.fillRect(QRect(2, 6, 12, 4), green);
}

void minusSign(QPainter& p)
{
    p.fillRect(QRect(2, 6, 12, 4), red);
}

void starSign(QPainter& p)
{
    p.fillRect(QRect(7, 2, 2, 12), blue);
    p.fillRect(QRect(2, 7, 12, 2), blue);
    for (int i = 0; i < 8; ++i) {
        p.fillRect(QRect(4 + i, 4 + i, 1, 1), blue);
        p.fillRect(QRect(11 - i, 4 + i, 1, 1), blue);
    }
}

void copyPages(QPainter& p)
{
    page(p, QRect(0, 0, 9, 11));
    page(p, QRect(6, 4, 9, 11));
}

void movePage(QPainter& p)
{
    page(p, QRect(0, 0, 9, 11));
    line(p, QPoint(6, 12), QPoint(13, 12), black);
    line(p, QPoint(6, 13), QPoint(13, 13), black);
    polygon(p, QPolygon({QPoint(11, 9), QPoint(15, 12), QPoint(15, 13), QPoint(11, 16)}), black, black);
}

void newFolder(QPainter& p)
{
    folder(p, QRect(0, 4, 13, 11));
    // A sparkle at the top right: the folder is new.
    line(p, QPoint(13, 0), QPoint(13, 6), red);
    line(p, QPoint(10, 3), QPoint(15, 3), red);
    dot(p, QPoint(11, 1), red);
    dot(p, QPoint(15, 1), red);
    dot(p, QPoint(11, 5), red);
    dot(p, QPoint(15, 5), red);
}

void deleteCross(QPainter& p)
{
    for (int i = 0; i < 12; ++i) {
        p.fillRect(QRect(1 + i, 2 + i, 3, 2), red);
        p.fillRect(QRect(12 - i, 2 + i, 3, 2), red);
    }
}

// The sort pictures: a downward arrow at the left and the sort key's sign.
void sortArrow(QPainter& p)
{
    line(p, QPoint(2, 1), QPoint(2, 13), black);
    line(p, QPoint(3, 1), QPoint(3, 13), black);
    polygon(p, QPolygon({QPoint(0, 11), QPoint(5, 11), QPoint(3, 14), QPoint(2, 14)}), black, black);
}

void letterA(QPainter& p, QPoint at, QColor ink)
{
    line(p, at + QPoint(0, 5), at + QPoint(0, 1), ink);
    line(p, at + QPoint(1, 0), at + QPoint(3, 0), ink);
    line(p, at + QPoint(4, 1), at + QPoint(4, 5), ink);
    line(p, at + QPoint(1, 3), at + QPoint(3, 3), ink);
}

void letterZ(QPainter& p, QPoint at, QColor ink)
{
    line(p, at, at + QPoint(4, 0), ink);
    line(p, at + QPoint(4, 1), at + QPoint(0, 4), ink);
    line(p, at + QPoint(0, 5), at + QPoint(4, 5), ink);
}

void sortByName(QPainter& p)
{
    sortArrow(p);
    letterA(p, QPoint(9, 1), navy);
    letterA(p, QPoint(10, 1), navy);
    letterZ(p, QPoint(9, 9), navy);
    letterZ(p, QPoint(10, 9), navy);
}

void sortByExtension(QPainter& p)
{
    sortArrow(p);
    page(p, QRect(7, 1, 8, 10));
    box(p, QRect(9, 10, 7, 5), red, darkRed);  // the extension's tag
}

void sortByDate(QPainter& p)
{
    sortArrow(p);
    box(p, QRect(6, 3, 10, 10), white, darkGrey);
    p.fillRect(QRect(6, 3, 10, 3), red);
    for (int y : {7, 10})
        for (int x : {8, 11, 13})
            p.fillRect(QRect(x, y, 1, 2), darkGrey);
}

void sortBySize(QPainter& p)
{
    sortArrow(p);
    for (int i = 0; i < 3; ++i)
        box(p, QRect(6 + 3 * i, 11 - 4 * i, 3, 4 + 4 * i), blue, navy);
}

void driveChoice(QPainter& p)
{
    box(p, QRect(0, 5, 16, 8), grey, black);
    line(p, QPoint(1, 6), QPoint(14, 6), white);
    line(p, QPoint(2, 10), QPoint(8, 10), darkGrey);
    p.fillRect(QRect(11, 9, 3, 2), lightGreen);
}

void actOnObject(QPainter& p)
{
    // The Enter key's hooked arrow.
    p.fillRect(QRect(11, 2, 3, 10), navy);
    p.fillRect(QRect(5, 9, 8, 3), navy);
    polygon(p, QPolygon({QPoint(6, 6), QPoint(1, 10), QPoint(1, 11), QPoint(6, 15)}), navy, navy);
}

} // namespace

QImage bottomToolbarStrip()
{
    return pictureStrip({
        attributeTicks, plusSign, minusSign, starSign, copyPages, movePage, newFolder, deleteCross, sortByName,
        sortByExtension, sortByDate, sortBySize, upArrow, driveChoice,
        [](QPainter& p) { arrow(p, QPoint(1, 8), 0, blue); },
        [](QPainter& p) { arrow(p, QPoint(8, 14), 1, blue); },
        [](QPainter& p) { arrow(p, QPoint(8, 1), 2, blue); },
        [](QPainter& p) { arrow(p, QPoint(14, 8), 3, blue); },
        actOnObject,
    });
}
