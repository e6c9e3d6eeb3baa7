#pragma once

#include "view3d/glyphs.h"

#include <span>

// Each stroke is drawn three times, shifted left and right by this much,
// to thicken it horizontally.
constexpr float StrokeShift = 0.025f;

// The line vertices of a glyph's strokes, each drawn three times side by
// side to thicken it (a level stroke as the one line its copies make up),
// scaled by scale and moved to (x, y); called between glBegin(GL_LINES) and
// glEnd.
void EmitStrokes(std::span<const GlyphSegment> segments, float x, float y, float scale);
