#include "hershey_font.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

// Record layout: columns 0-4 a glyph number, 5-7 the count of coordinate
// pairs (the margin pair included), then the pairs, two characters each,
// every coordinate being its character's distance from 'R'. The pair " R"
// lifts the pen. Long records may continue on the following lines.
namespace {

constexpr std::size_t kHeaderLength = 8;

[[noreturn]] void fail(int lineNumber, const std::string& what)
{
    throw std::runtime_error("line " + std::to_string(lineNumber) + ": " + what);
}

int pairCount(std::string_view line, int lineNumber)
{
    std::string_view field = line.substr(5, 3);
    while (!field.empty() && field.front() == ' ')
        field.remove_prefix(1);
    int count = 0;
    auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), count);
    if (error != std::errc() || end != field.data() + field.size() || count < 1)
        fail(lineNumber, "bad coordinate count '" + std::string(line.substr(5, 3)) + "'");
    return count;
}

int coordinate(char c, int lineNumber)
{
    if (c < ' ' || c > '~')
        fail(lineNumber, "coordinate character out of range");
    return c - 'R';
}

HersheyGlyph decodeGlyph(std::string_view pairs, int lineNumber)
{
    HersheyGlyph glyph;
    glyph.left = coordinate(pairs[0], lineNumber);
    glyph.right = coordinate(pairs[1], lineNumber);
    Polyline stroke;
    for (std::size_t i = 2; i + 1 < pairs.size(); i += 2) {
        if (pairs[i] == ' ' && pairs[i + 1] == 'R') {
            if (stroke.size() >= 2)
                glyph.strokes.push_back(stroke);
            stroke.clear();
            continue;
        }
        stroke.emplace_back(coordinate(pairs[i], lineNumber), coordinate(pairs[i + 1], lineNumber));
    }
    if (stroke.size() >= 2)
        glyph.strokes.push_back(stroke);
    return glyph;
}

} // namespace

std::vector<HersheyGlyph> parseHersheyFont(std::string_view text)
{
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }

    std::vector<HersheyGlyph> glyphs;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int lineNumber = static_cast<int>(i) + 1;
        if (lines[i].empty())
            continue;
        if (lines[i].size() < kHeaderLength)
            fail(lineNumber, "record shorter than its header");
        const std::size_t wanted = 2 * static_cast<std::size_t>(pairCount(lines[i], lineNumber));
        std::string pairs(lines[i].substr(kHeaderLength));
        while (pairs.size() < wanted && i + 1 < lines.size())
            pairs += lines[++i];
        if (pairs.size() < wanted)
            fail(lineNumber, "record ends before its " + std::to_string(wanted / 2) + " coordinate pairs");
        if (pairs.size() > wanted)
            fail(lineNumber, "record longer than its coordinate count");
        glyphs.push_back(decodeGlyph(pairs, lineNumber));
    }
    if (glyphs.empty())
        throw std::runtime_error("no glyphs found");
    return glyphs;
}

std::vector<HersheyGlyph> readHersheyFont(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open Hershey font " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    try {
        return parseHersheyFont(text.str());
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(path.string() + ": " + error.what());
    }
}
