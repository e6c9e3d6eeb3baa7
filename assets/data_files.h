#pragma once

#include <filesystem>

// Draws every picture and writes every glyph file of the program's data
// directory; the glyphs come from the Hershey font at hersheyFont.
// Throws std::runtime_error on the first failure.
void writeDataFiles(const std::filesystem::path& dataDir, const std::filesystem::path& hersheyFont);
