// The stroke font in display lists, and drawing a label with it.
#include "app/forma.h"

#include "view3d/datafiles.h"
#include "view3d/glyphs.h"

#include <GL/gl.h>

namespace {

// Each stroke is drawn three times, shifted left and right by this much,
// to thicken it horizontally.
constexpr float StrokeShift = 0.025f;

void EmitStrokes(const GlyphShape &glyph)
{
    for (const GlyphSegment &s : glyph.segments) {
        for (const float shift : {0.0f, StrokeShift, -StrokeShift}) {
            glVertex3f(s.x1 + shift, s.y1, 0);
            glVertex3f(s.x2 + shift, s.y2, 0);
        }
    }
}

} // namespace

// One list per glyph code; a glyph whose file cannot be opened is an empty
// list with advance 0.
void TForma::LoadFont()
{
    for (int code = GlyphFirst; code <= GlyphLast; ++code) {
        glNewList(glyphListBase + unsigned(code - GlyphFirst), GL_COMPILE);
        glBegin(GL_LINES);
        glNormal3f(0, 0, 1);
        const auto glyph = ReadGlyphFile(DataPath(QStringLiteral(".\\Pismo\\shape%1.orvf").arg(code)));
        glyphAdvance[size_t(code)] = glyph ? glyph->advance : 0;
        if (glyph)
            EmitStrokes(*glyph);
        glEnd();
        glEndList();
    }
}

// Mode 1 centres every line on the origin, mode 0 ends it there. The matrix
// is left where the pen stopped, back on the first line's baseline; the
// scene places a second text relative to it.
void TForma::DrawText(int mode, const std::string &text) const
{
    glScalef(TextScale, TextScale, 0);
    const std::vector<TextLine> lines = BreakTextLines(text, glyphAdvance);
    for (const TextLine &line : lines) {
        const float lineStart = mode == 1 ? -line.width / 2 : -line.width;
        glTranslatef(lineStart, 0, 0);
        for (std::size_t i = line.start; i < line.start + line.length; ++i) {
            const int code = MapGlyph(static_cast<unsigned char>(text[i]));
            glCallList(glyphListBase + unsigned(code - GlyphFirst));
            glTranslatef(glyphAdvance[size_t(code)] + GlyphSpacing, 0, 0);
        }
        glTranslatef(lineStart, -LineHeight, 0);
    }
    glTranslatef(0, LineHeight * float(lines.size()), 0);
}
