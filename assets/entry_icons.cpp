#include "entry_icons.h"

#include "pixel_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

constexpr int kIconSize = 32;

QImage transparentIcon()
{
    QImage image(kIconSize, kIconSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

QImage folderIcon()
{
    QImage image = transparentIcon();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPen outline(QColor(130, 90, 10), 1.2);
    p.setPen(outline);
    p.setBrush(QColor(225, 170, 40));
    QPainterPath back;  // rear leaf with its tab
    back.moveTo(2.5, 6.5);
    back.lineTo(12.5, 6.5);
    back.lineTo(15.5, 9.5);
    back.lineTo(29.5, 9.5);
    back.lineTo(29.5, 27.5);
    back.lineTo(2.5, 27.5);
    back.closeSubpath();
    p.drawPath(back);
    QLinearGradient front(0, 12, 0, 28);
    front.setColorAt(0, QColor(255, 230, 120));
    front.setColorAt(1, QColor(240, 190, 50));
    p.setBrush(front);
    p.drawRoundedRect(QRectF(2.5, 12.5, 27, 15), 1.5, 1.5);
    p.setPen(QPen(QColor(255, 250, 205), 1));
    p.drawLine(QPointF(4, 14.5), QPointF(28, 14.5));
    return image;
}

QImage noteIcon()
{
    QImage image = transparentIcon();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath sheet;
    sheet.moveTo(5.5, 1.5);
    sheet.lineTo(20.5, 1.5);
    sheet.lineTo(27.5, 8.5);
    sheet.lineTo(27.5, 30.5);
    sheet.lineTo(5.5, 30.5);
    sheet.closeSubpath();
    p.setPen(QPen(QColor(80, 80, 90), 1.2));
    p.setBrush(QColor(255, 255, 250));
    p.drawPath(sheet);
    QPainterPath corner;
    corner.moveTo(20.5, 1.5);
    corner.lineTo(20.5, 8.5);
    corner.lineTo(27.5, 8.5);
    corner.closeSubpath();
    p.setBrush(QColor(210, 210, 220));
    p.drawPath(corner);
    p.setPen(QPen(QColor(60, 110, 210), 1.4));
    for (double y = 12; y < 27; y += 3.5)
        p.drawLine(QPointF(9, y), QPointF(y > 25 ? 18 : 24, y));
    return image;
}

QImage programIcon()
{
    QImage image = transparentIcon();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 20, 25), 1.2));
    p.setBrush(QColor(60, 62, 70));
    p.drawRoundedRect(QRectF(9.5, 1.5, 13, 29), 3, 3);
    const QColor lamps[] = {QColor(240, 40, 30), QColor(250, 200, 30), QColor(40, 210, 70)};
    for (int i = 0; i < 3; ++i) {
        const QPointF centre(16, 6.5 + 9.5 * i);
        QRadialGradient glow(centre, 4, centre - QPointF(1.2, 1.2));
        glow.setColorAt(0, lamps[i].lighter(150));
        glow.setColorAt(1, lamps[i]);
        p.setPen(QPen(QColor(20, 20, 25), 0.8));
        p.setBrush(glow);
        p.drawEllipse(centre, 3.8, 3.8);
    }
    return image;
}

QImage folderPicture()
{
    return smallPicture([](QPainter& p) { folder(p, QRect(0, 2, 16, 13)); });
}

QImage upPicture()
{
    return smallPicture(upArrow);
}

QImage notePicture()
{
    return smallPicture([](QPainter& p) { page(p, QRect(2, 0, 12, 16)); });
}
