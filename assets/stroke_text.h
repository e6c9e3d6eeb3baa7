#pragma once

#include "glyph.h"

#include <QPainter>
#include <QPointF>

#include <string_view>

// Writes ASCII text with the 3D font's glyphs, spaced as the scene spaces
// them. size is the height of a capital in pixels; origin is the start of
// the baseline. The painter's pen draws the strokes.
void drawStrokeText(QPainter& painter, const GlyphSet& glyphs, std::string_view text, QPointF origin, double size);

// Width of that text in pixels.
double strokeTextWidth(const GlyphSet& glyphs, std::string_view text, double size);
