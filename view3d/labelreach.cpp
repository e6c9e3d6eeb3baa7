#include "view3d/labelreach.h"

#include "view3d/glyphs.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float SceneUnitsPerGlyphUnit = 0.45f;  // DrawText's scale
constexpr float LineSpacing = 1.2f;              // glyph units between lines
}  // namespace

float TextReach(std::string_view text, std::span<const float> advanceByGlyph, float scale)
{
    std::vector<TextLine> lines = BreakTextLines(text, advanceByGlyph);
    float width = 0;
    for (const TextLine &line : lines)
        width = std::max(width, line.width);
    float height = LineSpacing * float(lines.size());
    return SceneUnitsPerGlyphUnit * scale * std::hypot(width + 2, height + 2);
}
