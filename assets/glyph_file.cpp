#include "glyph_file.h"

#include <charconv>
#include <fstream>
#include <stdexcept>

namespace {

// Six decimals like C's %f, but independent of the locale's decimal mark.
std::string decimal(double value)
{
    if (value > -5e-7 && value < 5e-7)
        value = 0.0;  // never write "-0.000000"
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    return error == std::errc() ? std::string(buffer, end) : std::string("0.000000");
}

std::string glyphFileText(const Glyph& glyph)
{
    std::string text = std::to_string(2 * glyph.segments.size()) + "\n" + decimal(glyph.advance) + "\n";
    for (const GlyphSegment& s : glyph.segments)
        text += "{" + decimal(s.from.x()) + "f , " + decimal(s.from.y()) + "f }, { " +
                decimal(s.to.x()) + "f , " + decimal(s.to.y()) + "f }\n";
    return text;
}

} // namespace

std::string glyphFileName(int code)
{
    return "shape" + std::to_string(code) + ".orvf";
}

void writeGlyphFiles(const std::filesystem::path& dir, const GlyphSet& glyphs)
{
    std::filesystem::create_directories(dir);
    for (int code = kFirstGlyphCode; code <= kLastGlyphCode; ++code) {
        const Glyph& glyph = glyphs[code];
        if (glyph.segments.size() > kMaxGlyphSegments)
            throw std::runtime_error("glyph " + std::to_string(code) + " has more than " +
                                     std::to_string(kMaxGlyphSegments) + " segments");
        const std::filesystem::path path = dir / glyphFileName(code);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << glyphFileText(glyph);
        if (!out.flush())
            throw std::runtime_error("cannot write " + path.string());
    }
}
