#pragma once

#include <QString>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// The stroke font without OpenGL: the glyph file format, the mapping of
// Windows-1250 bytes to glyph codes and the line layout of a label.

constexpr int MaxGlyphSegments = 20;

struct GlyphSegment {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct GlyphShape {
    float advance = 0;
    std::vector<GlyphSegment> segments;  // at most MaxGlyphSegments
};

// Parses the text of a glyph file:
//   N            number of segment end points (two per segment)
//   advance      the glyph's advance width
//   N/2 lines    {x1f , y1f }, { x2f , y2f }
// White space between the parts may be any run of blanks and line ends.
// Reading stops at the first part that does not match, keeping the advance
// and the complete segments read before it; segments past the twentieth
// are ignored.
GlyphShape ParseGlyph(std::string_view text);

// Reads and parses one glyph file; nothing when the file cannot be opened,
// is not a regular file, or does not begin with its point count and advance.
std::optional<GlyphShape> ReadGlyphFile(const QString &path);

// Glyph code of one byte of a Windows-1250 text: control characters and
// the bytes the font has no glyph for give "?" (63).
int MapGlyph(unsigned char byte);

// One line of a label: text[start, start + length) and its width in glyph
// units (the advances plus 0.05 between neighbouring glyphs).
struct TextLine {
    std::size_t start = 0;
    std::size_t length = 0;
    float width = 0;
};

constexpr float LineWrapWidth = 9.9f;
constexpr float GlyphSpacing = 0.05f;
constexpr float LineHeight = 1.2f;  // from one line's baseline to the next
constexpr float TextScale = 0.45f;  // scene units per glyph unit

// Splits a text into lines: a line ends with the first character whose
// advance takes the sum of advances past LineWrapWidth (that character
// stays on the line) or with the end of the text. advanceByGlyph is indexed
// by glyph code.
std::vector<TextLine> BreakTextLines(std::string_view text, std::span<const float> advanceByGlyph);

// Where DrawText puts each glyph of a text, in glyph units from the point
// the text is drawn at: mode 1 centres every line there, mode 0 ends it
// there; lines follow LineHeight apart downwards. penX is where the pen
// stops, back on the first line's baseline (0.05 right of the start per
// line, as the pen moves).
struct PlacedGlyph {
    int code = 0;
    float x = 0, y = 0;
};
std::vector<PlacedGlyph> LayOutText(std::string_view text, std::span<const float> advanceByGlyph, int mode,
                                    float &penX);
