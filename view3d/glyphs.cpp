#include "view3d/glyphs.h"

#include "platform/datafileread.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// Reads the glyph format with the conventions of formatted input: numbers
// skip leading white space, a blank in the pattern matches any run of white
// space (also none), other characters must match themselves. Every read
// reports whether it matched.
class GlyphReader {
public:
    explicit GlyphReader(std::string_view text) : text_(text) {}

    void SkipSpace()
    {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_])))
            ++pos_;
    }

    bool Literal(char expected)
    {
        if (pos_ >= text_.size() || text_[pos_] != expected)
            return false;
        ++pos_;
        return true;
    }

    bool Integer(long &value)
    {
        SkipSpace();
        const std::size_t start = pos_;
        SkipSign();
        if (SkipDigits() == 0)
            return Reject(start);
        value = std::strtol(std::string(text_.substr(start, pos_ - start)).c_str(), nullptr, 10);
        return true;
    }

    // A decimal number: optional sign, digits with an optional fraction
    // (at least one digit in all), optional exponent.
    bool Float(float &value)
    {
        SkipSpace();
        const std::size_t start = pos_;
        SkipSign();
        std::size_t digits = SkipDigits();
        if (pos_ < text_.size() && text_[pos_] == '.') {
            ++pos_;
            digits += SkipDigits();
        }
        if (digits == 0)
            return Reject(start);
        SkipExponent();
        const float read = std::strtof(std::string(text_.substr(start, pos_ - start)).c_str(), nullptr);
        if (!std::isfinite(read))
            return Reject(start);  // value keeps what it held
        value = read;
        return true;
    }

    // One "%ff" of the segment pattern: a number directly followed by 'f'.
    bool SuffixedFloat(float &value) { return Float(value) && Literal('f'); }

private:
    void SkipSign()
    {
        if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-'))
            ++pos_;
    }

    std::size_t SkipDigits()
    {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_])))
            ++pos_;
        return pos_ - start;
    }

    void SkipExponent()
    {
        if (pos_ >= text_.size() || (text_[pos_] != 'e' && text_[pos_] != 'E'))
            return;
        const std::size_t mark = pos_++;
        SkipSign();
        if (SkipDigits() == 0)
            pos_ = mark;  // a lone 'e' is not part of the number
    }

    bool Reject(std::size_t start)
    {
        pos_ = start;
        return false;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// "{%ff , %ff }, { %ff , %ff }\n"
bool ReadSegment(GlyphReader &in, GlyphSegment &s)
{
    const bool ok = in.Literal('{') && in.SuffixedFloat(s.x1) && (in.SkipSpace(), in.Literal(',')) &&
                    in.SuffixedFloat(s.y1) && (in.SkipSpace(), in.Literal('}')) && in.Literal(',') &&
                    (in.SkipSpace(), in.Literal('{')) && in.SuffixedFloat(s.x2) &&
                    (in.SkipSpace(), in.Literal(',')) && in.SuffixedFloat(s.y2) &&
                    (in.SkipSpace(), in.Literal('}'));
    in.SkipSpace();
    return ok;
}

// A well-formed glyph file is a few hundred bytes; reading stops after the
// last segment a glyph may hold, so a bounded prefix is all that matters.
constexpr qint64 MaxGlyphFileBytes = 64 * 1024;

constexpr int Unknown = '?';

// Glyph codes of the Slovak letters above 127; every other byte shows "?".
struct HighGlyph {
    unsigned char byte;
    int glyph;
};

constexpr std::array<HighGlyph, 28> HighGlyphs = {{
    {0xBE, 129}, {0x9A, 130}, {0xE8, 131}, {0x9D, 132}, {0x9E, 133}, {0xFD, 134}, {0xE1, 135},
    {0xED, 136}, {0xE9, 137}, {0xF2, 138}, {0xFA, 139}, {0xE4, 140}, {0xF4, 141}, {0xF3, 142},
    {0xEF, 143}, {0xBC, 144}, {0x8A, 145}, {0xC8, 146}, {0x8D, 147}, {0x8E, 148}, {0xDD, 149},
    {0xC1, 150}, {0xCD, 151}, {0xC9, 152}, {0xD2, 153}, {0xDA, 154}, {0xD3, 157}, {0xCF, 158},
}};

// The glyph of a text that begins with its point count and advance;
// nothing for one that does not.
std::optional<GlyphShape> ParseWholeGlyph(std::string_view text)
{
    GlyphShape glyph;
    GlyphReader in(text);
    long points = 0;
    if (!in.Integer(points) || !in.Float(glyph.advance))
        return std::nullopt;
    in.SkipSpace();
    const long segments = std::min<long>(points / 2, MaxGlyphSegments);
    for (long i = 0; i < segments; ++i) {
        GlyphSegment segment;
        if (!ReadSegment(in, segment))
            break;
        glyph.segments.push_back(segment);
    }
    return glyph;
}

} // namespace

GlyphShape ParseGlyph(std::string_view text)
{
    return ParseWholeGlyph(text).value_or(GlyphShape{});
}

std::optional<GlyphShape> ReadGlyphFile(const QString &path)
{
    const std::optional<QByteArray> text = ReadDataFile(path, MaxGlyphFileBytes);
    if (!text)
        return std::nullopt;
    return ParseWholeGlyph(std::string_view(text->constData(), static_cast<std::size_t>(text->size())));
}

int MapGlyph(unsigned char byte)
{
    if (byte < 32)
        return Unknown;
    if (byte <= 127)
        return byte;
    for (const HighGlyph &entry : HighGlyphs)
        if (entry.byte == byte)
            return entry.glyph;
    return Unknown;
}

std::vector<TextLine> BreakTextLines(std::string_view text, std::span<const float> advanceByGlyph)
{
    std::vector<TextLine> lines;
    for (std::size_t pos = 0; pos < text.size();) {
        TextLine line{pos, 0, 0};
        float sum = 0;
        while (pos < text.size()) {
            sum += advanceByGlyph[MapGlyph(static_cast<unsigned char>(text[pos]))];
            ++pos;
            if (sum > LineWrapWidth)
                break;
        }
        line.length = pos - line.start;
        line.width = sum + GlyphSpacing * static_cast<float>(line.length - 1);
        lines.push_back(line);
    }
    return lines;
}

std::vector<PlacedGlyph> LayOutText(std::string_view text, std::span<const float> advanceByGlyph, int mode,
                                    float &penX)
{
    std::vector<PlacedGlyph> glyphs;
    glyphs.reserve(text.size());
    float x = 0, y = 0;
    for (const TextLine &line : BreakTextLines(text, advanceByGlyph)) {
        const float lineStart = mode == 1 ? -line.width / 2 : -line.width;
        x += lineStart;
        for (std::size_t i = line.start; i < line.start + line.length; ++i) {
            const int code = MapGlyph(static_cast<unsigned char>(text[i]));
            glyphs.push_back({code, x, y});
            x += advanceByGlyph[size_t(code)] + GlyphSpacing;
        }
        x += lineStart;
        y -= LineHeight;
    }
    penX = x;
    return glyphs;
}
