#include "glyph_set.h"

#include "glyph_outlines.h"
#include "slovak_letters.h"

#include <algorithm>

namespace {

constexpr double kSpaceAdvance = 0.35;

// A hollow box, for codes no character maps to.
Glyph placeholderGlyph()
{
    const QPointF a(0.1, 0.0), b(0.55, 0.0), c(0.55, 0.8), d(0.1, 0.8);
    return {0.65, {{a, b}, {b, c}, {c, d}, {d, a}}};
}

bool isAccentBase(char character)
{
    return std::any_of(kSlovakLetters.begin(), kSlovakLetters.end(),
                       [&](const AccentedLetter& letter) { return letter.base == character; });
}

} // namespace

GlyphSet buildGlyphSet(const std::vector<HersheyGlyph>& font)
{
    const GlyphOutlines outlines(font);
    GlyphSet glyphs;
    for (int code = kFirstGlyphCode; code <= kLastGlyphCode; ++code)
        glyphs[code] = placeholderGlyph();

    glyphs[' '] = Glyph{kSpaceAdvance, {}};
    for (char c = '!'; c <= '~'; ++c) {
        // Base letters leave room for the accent their Slovak twin adds.
        const int limit = isAccentBase(c) ? kMaxGlyphSegments - kAccentSegments : kMaxGlyphSegments;
        glyphs[static_cast<unsigned char>(c)] = outlines.glyphFor(c, limit);
    }
    for (const AccentedLetter& letter : kSlovakLetters)
        glyphs[letter.code] =
            composeAccented(glyphs[static_cast<unsigned char>(letter.base)], letter, outlines.xHeight());
    return glyphs;
}
