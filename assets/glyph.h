#pragma once

#include <QPointF>

#include <array>
#include <vector>

// One glyph of the stroke font in glyph units: pen at the origin, x to the
// right, y up, baseline y = 0, capital letters about 1.0 high.
struct GlyphSegment {
    QPointF from;
    QPointF to;
};

struct Glyph {
    double advance = 0.0;
    std::vector<GlyphSegment> segments;
};

// The program reads glyphs 32 ... 200 into a buffer of 20 segments each.
constexpr int kFirstGlyphCode = 32;
constexpr int kLastGlyphCode = 200;
constexpr int kMaxGlyphSegments = 20;

// Glyphs indexed by code; codes below kFirstGlyphCode stay empty.
using GlyphSet = std::array<Glyph, kLastGlyphCode + 1>;
