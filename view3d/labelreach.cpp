#include "view3d/labelreach.h"

#include "view3d/glyphs.h"

#include <algorithm>
#include <cmath>

float TextReach(std::string_view text, std::span<const float> advanceByGlyph, float scale)
{
    std::vector<TextLine> lines = BreakTextLines(text, advanceByGlyph);
    float width = 0;
    for (const TextLine &line : lines)
        width = std::max(width, line.width);
    float height = LineHeight * float(lines.size());
    return TextScale * scale * std::hypot(width + 2, height + 2);
}
