#pragma once

#include "view3d/glyphs.h"

#include <span>
#include <vector>

// Each stroke is drawn three times, shifted left and right by this much,
// to thicken it horizontally.
constexpr float StrokeShift = 0.025f;

// The line ends of a glyph's strokes, each drawn three times side by side
// to thicken it (a level stroke as the one line its copies make up), scaled
// by scale and moved to (x, y): x and y after x and y.
void AppendStrokes(std::span<const GlyphSegment> segments, float x, float y, float scale, std::vector<float> &out);
