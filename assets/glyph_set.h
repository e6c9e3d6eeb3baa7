#pragma once

#include "glyph.h"
#include "hershey_font.h"

#include <vector>

// All glyphs 32 ... 200 of the 3D font: the space, the printable ASCII
// characters from the Hershey font, the Slovak letters composed from base
// letter and accent, and a small box for every code no character maps to.
GlyphSet buildGlyphSet(const std::vector<HersheyGlyph>& font);
