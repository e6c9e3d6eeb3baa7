#include "stroke_text.h"

namespace {

// The scene leaves this gap between glyphs, in glyph units.
constexpr double kGlyphGap = 0.05;

const Glyph& glyphOf(const GlyphSet& glyphs, char c)
{
    return glyphs[static_cast<unsigned char>(c)];
}

} // namespace

void drawStrokeText(QPainter& painter, const GlyphSet& glyphs, std::string_view text, QPointF origin, double size)
{
    double pen = 0.0;
    for (char c : text) {
        const Glyph& glyph = glyphOf(glyphs, c);
        for (const GlyphSegment& s : glyph.segments)
            painter.drawLine(origin + QPointF(pen + s.from.x(), -s.from.y()) * size,
                             origin + QPointF(pen + s.to.x(), -s.to.y()) * size);
        pen += glyph.advance + kGlyphGap;
    }
}

double strokeTextWidth(const GlyphSet& glyphs, std::string_view text, double size)
{
    double width = 0.0;
    for (char c : text)
        width += glyphOf(glyphs, c).advance + kGlyphGap;
    return text.empty() ? 0.0 : (width - kGlyphGap) * size;
}
