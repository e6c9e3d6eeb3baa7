#include "about_picture.h"

#include "stroke_text.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

constexpr int kSize = 300;
constexpr char kTitle[] = "Orvanto 1.04";

void nightSky(QPainter& p)
{
    QLinearGradient sky(0, 0, 0, kSize);
    sky.setColorAt(0, QColor(8, 20, 60));
    sky.setColorAt(1, QColor(60, 110, 190));
    p.fillRect(QRect(0, 0, kSize, kSize), sky);
    p.setPen(QPen(QColor(255, 255, 240), 1));
    unsigned seed = 12345;
    for (int i = 0; i < 70; ++i) {
        seed = seed * 1103515245u + 12345u;
        const int x = static_cast<int>((seed >> 8) % kSize);
        seed = seed * 1103515245u + 12345u;
        const int y = static_cast<int>((seed >> 8) % (kSize / 2));
        p.drawPoint(x, y);
    }
}

// One box of the scene seen from above and to the right: top, front, side.
void sceneBox(QPainter& p, QPointF frontTopLeft, double width, double height, QColor colour)
{
    const QPointF depth(width * 0.45, -width * 0.3);
    const QPointF a = frontTopLeft, b = a + QPointF(width, 0);
    const QPointF c = b + QPointF(0, height), d = a + QPointF(0, height);
    p.setPen(QPen(colour.darker(250), 1.2));
    p.setBrush(colour.lighter(135));
    p.drawPolygon(QPolygonF({a, a + depth, b + depth, b}));
    p.setBrush(colour.darker(140));
    p.drawPolygon(QPolygonF({b, b + depth, c + depth, c}));
    p.setBrush(colour);
    p.drawPolygon(QPolygonF({a, b, c, d}));
}

void boxMatrix(QPainter& p)
{
    const QColor colours[] = {QColor(70, 140, 230), QColor(240, 200, 60), QColor(90, 200, 110)};
    // Back rows first, so that the front rows cover them; rows further back
    // are smaller and higher, as in the scene's perspective.
    for (int row = 2; row >= 0; --row)
        for (int column = 0; column < 4; ++column) {
            const double scale = 1.0 - 0.14 * row;
            const double width = 46 * scale;
            const double rowWidth = 4 * width + 3 * 10 * scale;
            const QPointF at((kSize - rowWidth) / 2 - 10 + column * (width + 10 * scale) + row * 16,
                             214 - row * 30);
            sceneBox(p, at, width, width * 0.8, colours[(row + column) % 3]);
        }
}

void title(QPainter& p, const GlyphSet& glyphs)
{
    const double size = 30;
    const double width = strokeTextWidth(glyphs, kTitle, size);
    const QPointF origin((kSize - width) / 2, 92);
    p.setPen(QPen(QColor(0, 0, 30), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    drawStrokeText(p, glyphs, kTitle, origin + QPointF(2, 2), size);
    p.setPen(QPen(QColor(255, 255, 255), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    drawStrokeText(p, glyphs, kTitle, origin, size);
}

} // namespace

QImage aboutPicture(const GlyphSet& glyphs)
{
    QImage image(kSize, kSize, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    nightSky(p);
    boxMatrix(p);
    title(p, glyphs);
    return image;
}
