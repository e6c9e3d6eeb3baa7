#pragma once

#include "glyph.h"

#include <QImage>

// The 300 x 300 about picture: the program's name and version written with
// the 3D font over a night sky with a little matrix of boxes.
QImage aboutPicture(const GlyphSet& glyphs);
