#pragma once

#include <QPointF>

#include <filesystem>
#include <string_view>
#include <vector>

// A Hershey font (.jhf): one glyph per character from 32 upward, each a set
// of pen strokes in integer units with y growing downwards.
using Polyline = std::vector<QPointF>;

struct HersheyGlyph {
    int left = 0;   // left margin: where the pen starts
    int right = 0;  // right margin: where the next glyph starts
    std::vector<Polyline> strokes;
};

// Parses .jhf text; throws std::runtime_error naming the line at fault.
std::vector<HersheyGlyph> parseHersheyFont(std::string_view text);

// Reads and parses a .jhf file; throws std::runtime_error naming the file.
std::vector<HersheyGlyph> readHersheyFont(const std::filesystem::path& path);
