#include "textures.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace {

constexpr int kSize = 128;

// Deterministic pseudo-random number in [0, 1) for a lattice point.
double latticeValue(int x, int y, std::uint32_t seed)
{
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xffffff) / double(0x1000000);
}

// Value noise on a lattice of period cells across the texture, so it wraps.
double periodicNoise(double u, double v, int period, std::uint32_t seed)
{
    const double x = u * period, y = v * period;
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    auto smooth = [](double t) { return t * t * (3 - 2 * t); };
    const double fx = smooth(x - x0), fy = smooth(y - y0);
    auto wrap = [period](int i) { return ((i % period) + period) % period; };
    auto at = [&](int i, int j) { return latticeValue(wrap(i), wrap(j), seed); };
    const double top = at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx;
    const double bottom = at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx;
    return top * (1 - fy) + bottom * fy;
}

double cloudiness(double u, double v)
{
    double sum = 0, weight = 0.5, total = 0;
    for (int period = 4; period <= 32; period *= 2) {
        sum += weight * periodicNoise(u, v, period, static_cast<std::uint32_t>(period));
        total += weight;
        weight *= 0.5;
    }
    return sum / total;
}

QColor mix(QColor a, QColor b, double t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

void paintClouds(QPainter& painter)
{
    const QColor sky(150, 185, 235), cloud(250, 250, 255);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const double c = cloudiness(double(x) / kSize, double(y) / kSize);
            const double t = std::clamp((c - 0.35) / 0.35, 0.0, 1.0);
            painter.setPen(mix(sky, cloud, t * t));
            painter.drawPoint(x, y);
        }
}

void paintStars(QPainter& painter)
{
    for (int i = 0; i < 60; ++i) {
        const int x = static_cast<int>(latticeValue(i, 1, 99) * kSize);
        const int y = static_cast<int>(latticeValue(i, 2, 99) * kSize);
        const bool bright = latticeValue(i, 3, 99) < 0.2;
        painter.setPen(latticeValue(i, 4, 99) < 0.5 ? QColor(255, 255, 255) : QColor(255, 250, 210));
        painter.drawPoint(x, y);
        if (bright) {
            // A small cross, wrapped at the edges like the clouds.
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                painter.drawPoint((x + dx + kSize) % kSize, (y + dy + kSize) % kSize);
        }
    }
}

} // namespace

QImage skyTexture()
{
    QImage image(kSize, kSize, QImage::Format_RGB32);
    QPainter painter(&image);
    paintClouds(painter);
    paintStars(painter);
    return image;
}
