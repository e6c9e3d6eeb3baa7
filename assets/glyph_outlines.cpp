#include "glyph_outlines.h"

#include "stroke_simplify.h"

#include <QRectF>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// Inner points closer than this (Hershey units) to their neighbours' line go.
constexpr double kSimplifyTolerance = 0.35;
// Share of the Hershey side bearings kept, and the least bearing (glyph units).
constexpr double kBearingShare = 0.5;
constexpr double kMinBearing = 0.06;
// Horizontal scale of every glyph: the Hershey letters are wide, and a date
// label ("24.12.2026 - 01:20") must fit the scene's 9.9-unit line.
constexpr double kCondense = 0.7;
// A closed stroke no larger than this (Hershey units) is a dot.
constexpr double kDotSize = 2.0;
// Half the height of the stroke that stands for a dot (Hershey units).
constexpr double kDotHalfHeight = 0.9;

QRectF inkBounds(const std::vector<Polyline>& strokes)
{
    double left = 0, right = 0, top = 0, bottom = 0;
    bool first = true;
    for (const Polyline& line : strokes)
        for (QPointF p : line) {
            left = first ? p.x() : std::min(left, p.x());
            right = first ? p.x() : std::max(right, p.x());
            top = first ? p.y() : std::min(top, p.y());
            bottom = first ? p.y() : std::max(bottom, p.y());
            first = false;
        }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

double topOf(const HersheyGlyph& glyph)
{
    return inkBounds(glyph.strokes).top();
}

// The font draws a dot as a tiny closed loop of four segments. The scene
// thickens every segment, which blurs such a loop into a blob, and the loop
// spends four of the twenty segments; one short upright stroke reads better.
std::vector<Polyline> withDotsAsStrokes(const std::vector<Polyline>& strokes)
{
    std::vector<Polyline> result;
    for (const Polyline& line : strokes) {
        const QRectF bounds = inkBounds({line});
        const bool closed = line.front() == line.back();
        if (closed && bounds.width() <= kDotSize && bounds.height() <= kDotSize) {
            const QPointF centre = bounds.center();
            result.push_back({centre - QPointF(0, kDotHalfHeight), centre + QPointF(0, kDotHalfHeight)});
        } else {
            result.push_back(line);
        }
    }
    return result;
}

} // namespace

GlyphOutlines::GlyphOutlines(std::vector<HersheyGlyph> font)
    : font_(std::move(font))
{
    if (font_.size() < 127 - 32)
        throw std::runtime_error("the Hershey font lacks glyphs: " + std::to_string(font_.size()) + " of 95");
    const QRectF capital = inkBounds(hershey('H').strokes);
    if (capital.height() <= 0)
        throw std::runtime_error("the Hershey font's H has no height");
    baseline_ = capital.bottom();
    unit_ = capital.height();
    xHeight_ = (baseline_ - topOf(hershey('x'))) / unit_;
}

const HersheyGlyph& GlyphOutlines::hershey(char character) const
{
    return font_.at(static_cast<std::size_t>(character - ' '));
}

Glyph GlyphOutlines::glyphFor(char character, int maxSegments) const
{
    const HersheyGlyph& source = hershey(character);
    auto strokes = simplifyStrokes(withDotsAsStrokes(source.strokes), maxSegments, kSimplifyTolerance);
    if (std::string_view(".,:;").find(character) != std::string_view::npos)
        strokes = loweredToBaseline(strokes);
    return normalised(source, strokes);
}

// The font sets the dot of its period (and of , : ;) above the baseline,
// where it reads as a middle dot in "12.03.2004"; move them down to the line.
std::vector<Polyline> GlyphOutlines::loweredToBaseline(std::vector<Polyline> strokes) const
{
    const double drop = baseline_ - inkBounds(hershey('.').strokes).bottom();
    for (Polyline& line : strokes)
        for (QPointF& p : line)
            p.ry() += drop;
    return strokes;
}

Glyph GlyphOutlines::normalised(const HersheyGlyph& source, const std::vector<Polyline>& strokes) const
{
    const QRectF ink = inkBounds(strokes);
    const double leftBearing = std::max(kMinBearing, (ink.left() - source.left) * kBearingShare / unit_);
    const double rightBearing = std::max(kMinBearing, (source.right - ink.right()) * kBearingShare / unit_);
    auto toGlyphUnits = [&](QPointF p) {
        return QPointF(((p.x() - ink.left()) / unit_ + leftBearing) * kCondense, (baseline_ - p.y()) / unit_);
    };

    Glyph glyph;
    glyph.advance = (ink.width() / unit_ + leftBearing + rightBearing) * kCondense;
    for (const Polyline& line : strokes)
        for (std::size_t i = 0; i + 1 < line.size(); ++i)
            glyph.segments.push_back({toGlyphUnits(line[i]), toGlyphUnits(line[i + 1])});
    return glyph;
}
