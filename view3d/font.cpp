// The stroke font in display lists, and drawing a label with it.
#include "view3d/sceneresources.h"

#include "platform/datafiles.h"
#include "view3d/glyphs.h"
#include "view3d/strokes.h"
#include "view3d/texts.h"

#include <GL/gl.h>
#include <cmath>

// A level stroke's three copies lie on one line and overlap where it is at
// least StrokeShift long, so together they are that line lengthened by
// StrokeShift at each end: one line instead of three.
void AppendStrokes(std::span<const GlyphSegment> segments, float x, float y, float scale, std::vector<float> &out)
{
    auto line = [&out, x, y, scale](float x1, float y1, float x2, float y2) {
        out.insert(out.end(), {x + scale * x1, y + scale * y1, x + scale * x2, y + scale * y2});
    };
    for (const GlyphSegment &s : segments) {
        if (s.y1 == s.y2 && std::abs(s.x2 - s.x1) >= StrokeShift) {
            const float outwards = s.x2 > s.x1 ? StrokeShift : -StrokeShift;
            line(s.x1 - outwards, s.y1, s.x2 + outwards, s.y2);
            continue;
        }
        for (const float shift : {0.0f, StrokeShift, -StrokeShift})
            line(s.x1 + shift, s.y1, s.x2 + shift, s.y2);
    }
}

namespace {

QString GlyphFilePath(const QString &root, int code)
{
    return DataPathUnder(root, QStringLiteral(".\\Pismo\\shape%1.orvf").arg(code));
}

// The glyph files that failed, so that names vanishing from the scene are
// not left unexplained: the first few by path, then how many read.
constexpr int MostNamedGlyphFailures = 10;

}  // namespace

StrokeGlyphFiles ReadStrokeGlyphFiles(const QString &root)
{
    StrokeGlyphFiles read{root, {}};
    for (int code = GlyphFirst; code <= GlyphLast; ++code)
        read.glyphs.push_back(ReadGlyphFile(GlyphFilePath(root, code)));
    return read;
}

void SceneResources::LogGlyphFailures(const StrokeGlyphFiles &read)
{
    int failures = 0;
    for (int code = GlyphFirst; code <= GlyphLast; ++code) {
        if (read.glyphs[size_t(code - GlyphFirst)])
            continue;
        if (++failures <= MostNamedGlyphFailures)
            log_(SceneText::tr("Nepodarilo sa načítať súbor písma : ") + GlyphFilePath(read.root, code));
    }
    const int files = GlyphLast - GlyphFirst + 1;
    if (failures > 0)
        log_(SceneText::tr("Načítanie písma ukončené. Načítaných súborov: %1 z %2").arg(files - failures).arg(files));
}

// One list per glyph code; a glyph whose file cannot be opened or read is
// an empty list with advance 0, and logged.
void SceneResources::LoadFont()
{
    outlines_.ReleaseLists();
    typesetter_.Clear();
    const StrokeGlyphFiles read = glyphsAhead_.Take(DataRoot());
    LogGlyphFailures(read);
    for (int code = GlyphFirst; code <= GlyphLast; ++code) {
        glNewList(glyphListBase + unsigned(code - GlyphFirst), GL_COMPILE);
        glBegin(GL_LINES);
        glNormal3f(0, 0, 1);
        const std::optional<GlyphShape> &glyph = read.glyphs[size_t(code - GlyphFirst)];
        glyphAdvance[size_t(code)] = glyph ? glyph->advance : 0;
        glyphStrokes[size_t(code)] = glyph ? glyph->segments : std::vector<GlyphSegment>();
        std::vector<float> ends;
        if (glyph)
            AppendStrokes(glyph->segments, 0, 0, 1, ends);
        for (size_t k = 0; k + 1 < ends.size(); k += 2)
            glVertex3f(ends[k], ends[k + 1], 0);
        glEnd();
        glEndList();
    }
}

// Mode 1 centres every line on the origin, mode 0 ends it there. The matrix
// is left where the pen stopped, back on the first line's baseline; the
// scene places a second text relative to it.
void SceneResources::DrawText(int mode, const QString &text) const
{
    glScalef(TextScale, TextScale, 0);
    const LabelLayout &layout = typesetter_.Layout(text, mode);
    for (const LabelGlyph &glyph : layout.glyphs) {
        glPushMatrix();
        glTranslatef(glyph.x, glyph.y, 0);
        glCallList(glyph.outline ? outlines_.List(*glyph.outline) : glyphListBase + unsigned(glyph.code - GlyphFirst));
        glPopMatrix();
    }
    glTranslatef(layout.penX, 0, 0);
}
