#pragma once

#include "glyph.h"

#include <filesystem>
#include <string>

// File name of the glyph with this code: "shape65.orvf".
std::string glyphFileName(int code);

// Writes shape32.orvf ... shape200.orvf into dir in the format the program
// reads: the number of segment end points, the advance, then one line per
// segment, for example
//   2
//   0.600000
//   {0.100000f , 0.000000f }, { 0.500000f , 1.000000f }
// Throws std::runtime_error when a file cannot be written.
void writeGlyphFiles(const std::filesystem::path& dir, const GlyphSet& glyphs);
