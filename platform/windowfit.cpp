#include "platform/windowfit.h"

#include <algorithm>

QSize FitClientSize(QSize wanted, QSize room)
{
    if (wanted.width() <= 0 || wanted.height() <= 0)
        return wanted;
    if (wanted.width() <= room.width() && wanted.height() <= room.height())
        return wanted;
    const long long w = wanted.width(), h = wanted.height();
    const long long roomW = std::max(room.width(), 1), roomH = std::max(room.height(), 1);
    // The side that runs out of room first takes it all; the other follows
    // in proportion, rounded down so that it never passes the room.
    if (roomW * h <= roomH * w)
        return QSize(int(roomW), int(std::max(1LL, h * roomW / w)));
    return QSize(int(std::max(1LL, w * roomH / h)), int(roomH));
}
