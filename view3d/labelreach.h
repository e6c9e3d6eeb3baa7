#pragma once

#include "view3d/labeltext.h"

#include <span>
#include <string_view>

// How far the strokes of a text drawn by DrawText at the given scale can
// reach from the point it is drawn at, in scene units: its widest line and
// its number of lines, with a glyph unit of room on every side for strokes
// that stand outside their glyph's advance. advanceByGlyph is indexed by
// glyph code.
float TextReach(std::string_view text, std::span<const float> advanceByGlyph, float scale);
// The same for a text laid out by LayOutLabel.
float TextReach(const LabelLayout &layout, float scale);
