#include "textures.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace {

constexpr int kSize = 128;

QImage blankTexture(QColor fill)
{
    QImage image(kSize, kSize, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

void screw(QPainter& painter, QPointF centre)
{
    painter.setPen(QPen(QColor(90, 90, 95), 1));
    painter.setBrush(QColor(200, 200, 205));
    painter.drawEllipse(centre, 3.5, 3.5);
    painter.drawLine(centre - QPointF(2.5, 0), centre + QPointF(2.5, 0));
    painter.drawLine(centre - QPointF(0, 2.5), centre + QPointF(0, 2.5));
}

void floppyShutter(QPainter& painter)
{
    QLinearGradient metal(32, 0, 96, 0);
    metal.setColorAt(0, QColor(175, 180, 188));
    metal.setColorAt(0.45, QColor(238, 240, 244));
    metal.setColorAt(1, QColor(160, 165, 172));
    painter.setPen(QPen(QColor(70, 75, 85), 1));
    painter.setBrush(metal);
    painter.drawRect(QRectF(32, -1, 64, 50));
    painter.setBrush(QColor(45, 50, 60));
    painter.drawRect(QRectF(66, 8, 14, 32));  // the head window
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(95, 100, 110));
    painter.drawRect(QRectF(32, 49, 64, 3));  // the shutter's groove
}

void floppyLabel(QPainter& painter)
{
    const QRectF label(16, 62, 96, 66);
    painter.setPen(QPen(QColor(120, 125, 135), 1));
    painter.setBrush(QColor(250, 250, 245));
    painter.drawRoundedRect(label, 4, 4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(225, 70, 60));
    painter.drawRect(QRectF(17, 66, 94, 7));
    painter.setPen(QPen(QColor(150, 175, 215), 1));
    for (int y = 84; y < 124; y += 9)
        painter.drawLine(QPointF(22, y), QPointF(106, y));
}

} // namespace

QImage floppyFrontTexture()
{
    QImage image = blankTexture(QColor(105, 120, 155));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The cut corner of the shell and the write-protect window.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(70, 80, 105));
    painter.drawPolygon(QPolygonF({QPointF(kSize - 12, 0), QPointF(kSize, 0), QPointF(kSize, 12)}));
    painter.setBrush(QColor(40, 45, 55));
    painter.drawRect(QRectF(6, 6, 10, 12));
    floppyShutter(painter);
    floppyLabel(painter);
    return image;
}

QImage floppySideTexture()
{
    QImage image = blankTexture(QColor(105, 120, 155));
    QPainter painter(&image);
    QLinearGradient shell(0, 0, 0, kSize);
    shell.setColorAt(0, QColor(140, 155, 190));
    shell.setColorAt(0.45, QColor(100, 115, 150));
    shell.setColorAt(0.55, QColor(100, 115, 150));
    shell.setColorAt(1, QColor(80, 92, 125));
    painter.fillRect(image.rect(), shell);
    painter.fillRect(QRect(0, 61, kSize, 6), QColor(50, 58, 80));  // seam of the two shells
    painter.fillRect(QRect(0, 67, kSize, 2), QColor(150, 165, 200));
    for (int x = 8; x < kSize; x += 16)  // grip ribs
        painter.fillRect(QRect(x, 20, 3, 30), QColor(125, 140, 175));
    return image;
}

QImage hardDriveTexture()
{
    QImage image = blankTexture(QColor(170, 172, 178));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient brushed(0, 0, kSize, kSize);
    brushed.setColorAt(0, QColor(215, 217, 222));
    brushed.setColorAt(1, QColor(150, 152, 160));
    painter.fillRect(image.rect(), brushed);
    painter.setPen(QPen(QColor(90, 92, 100), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(3, 3, 122, 122), 6, 6);

    const QPointF spindle(60, 56);
    QRadialGradient platter(spindle, 48, spindle + QPointF(-14, -14));
    platter.setColorAt(0, QColor(250, 250, 252));
    platter.setColorAt(0.7, QColor(185, 190, 200));
    platter.setColorAt(1, QColor(120, 125, 140));
    painter.setPen(QPen(QColor(70, 72, 80), 1.5));
    painter.setBrush(platter);
    painter.drawEllipse(spindle, 46, 46);
    painter.setBrush(QColor(160, 162, 170));
    painter.drawEllipse(spindle, 11, 11);
    painter.setBrush(QColor(215, 215, 220));
    painter.drawEllipse(spindle, 5, 5);

    // The head arm swings from its pivot at the lower right over the platter.
    const QPointF pivot(106, 104);
    painter.setPen(QPen(QColor(60, 60, 66), 7, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(pivot, QPointF(72, 40));
    painter.setPen(QPen(QColor(215, 185, 90), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(pivot, QPointF(72, 40));
    painter.setPen(QPen(QColor(50, 50, 55), 1));
    painter.setBrush(QColor(90, 92, 100));
    painter.drawEllipse(pivot, 9, 9);

    for (QPointF corner : {QPointF(12, 12), QPointF(116, 12), QPointF(12, 116), QPointF(116, 116)})
        screw(painter, corner);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(60, 200, 90));
    painter.drawRect(QRectF(20, 112, 10, 5));  // activity light
    return image;
}

QImage cdTexture()
{
    QImage image = blankTexture(QColor(200, 200, 210));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(kSize / 2.0, kSize / 2.0);
    QConicalGradient sheen(centre, 30);
    const QColor colours[] = {QColor(230, 232, 240), QColor(190, 220, 250), QColor(240, 200, 235),
                              QColor(250, 240, 190), QColor(200, 245, 215), QColor(230, 232, 240)};
    for (int i = 0; i < 6; ++i)
        sheen.setColorAt(i / 5.0, colours[i]);
    painter.setPen(Qt::NoPen);
    painter.setBrush(sheen);
    painter.drawEllipse(centre, 64, 64);
    // Data rings, the clear inner ring and the clamping area around the hole.
    painter.setBrush(Qt::NoBrush);
    for (int r = 30; r < 62; r += 6) {
        painter.setPen(QPen(QColor(255, 255, 255, 70), 1));
        painter.drawEllipse(centre, r, r);
    }
    painter.setPen(QPen(QColor(150, 155, 165), 1));
    painter.setBrush(QColor(225, 228, 235));
    painter.drawEllipse(centre, 24, 24);
    painter.setBrush(QColor(190, 195, 205));
    painter.drawEllipse(centre, 16, 16);
    painter.setBrush(QColor(90, 95, 105));
    painter.drawEllipse(centre, 10.5, 10.5);
    return image;
}
