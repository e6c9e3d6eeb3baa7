// Glyph files as found in the data directory: whatever they hold, the
// glyph read has a finite advance and at most the segments a glyph may have,
// every end point finite.
#include "fuzz_input.h"
#include "view3d/glyphs.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const GlyphShape glyph = ParseGlyph(InputText(data, size));
    FUZZ_CHECK(std::isfinite(glyph.advance));
    FUZZ_CHECK(glyph.segments.size() <= std::size_t(MaxGlyphSegments));
    for (const GlyphSegment &s : glyph.segments)
        FUZZ_CHECK(std::isfinite(s.x1) && std::isfinite(s.y1) && std::isfinite(s.x2) && std::isfinite(s.y2));
    return 0;
}
