#pragma once

#include "glyph.h"
#include "hershey_font.h"

#include <vector>

// Turns Hershey glyphs into our glyphs: replaces the little dot loops by one
// short stroke, thins the strokes out to the segment limit and scales them so
// that capitals are 1.0 high, with the ink packed tighter than the Hershey
// margins so that about 14 characters fit the 9.9-unit line of the scene.
class GlyphOutlines {
public:
    // font holds the glyphs of the characters 32, 33, ... in order.
    explicit GlyphOutlines(std::vector<HersheyGlyph> font);

    // Glyph of a printable ASCII character with at most maxSegments segments.
    Glyph glyphFor(char character, int maxSegments) const;

    // Height of the lower-case letters, in glyph units.
    double xHeight() const { return xHeight_; }

private:
    const HersheyGlyph& hershey(char character) const;
    std::vector<Polyline> loweredToBaseline(std::vector<Polyline> strokes) const;
    Glyph normalised(const HersheyGlyph& source, const std::vector<Polyline>& strokes) const;

    std::vector<HersheyGlyph> font_;
    double baseline_ = 0.0;  // Hershey y of the baseline (y grows downwards)
    double unit_ = 1.0;      // Hershey units per glyph unit: the capital height
    double xHeight_ = 0.0;
};
