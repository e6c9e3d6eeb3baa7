#include "view3d/labelreach.h"

#include "view3d/glyphs.h"

#include <algorithm>
#include <cmath>

namespace {

float Reach(float widestLine, std::size_t lines, float scale)
{
    return TextScale * scale * std::hypot(widestLine + 2, LineHeight * float(lines) + 2);
}

}  // namespace

float TextReach(std::string_view text, std::span<const float> advanceByGlyph, float scale)
{
    std::vector<TextLine> lines = BreakTextLines(text, advanceByGlyph);
    float width = 0;
    for (const TextLine &line : lines)
        width = std::max(width, line.width);
    return Reach(width, lines.size(), scale);
}

float TextReach(const LabelLayout &layout, float scale)
{
    return Reach(layout.widestLine, std::size_t(layout.lineCount), scale);
}
