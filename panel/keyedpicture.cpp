#include "panel/keyedpicture.h"

#include <QBitmap>

QPixmap KeyedPicture(const QImage &picture)
{
    if (picture.isNull())
        return {};
    QPixmap keyed = QPixmap::fromImage(picture);
    keyed.setMask(keyed.createMaskFromColor(picture.pixel(0, picture.height() - 1)));
    return keyed;
}
