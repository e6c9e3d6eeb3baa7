#pragma once

#include <QFont>
#include <QPainterPath>
#include <QRawFont>
#include <QString>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

// Glyphs the stroke font has no letter for, from the outlines of the
// installed system fonts: each glyph's outline filled with triangles, in
// the stroke font's glyph units (baseline at y = 0, a capital letter one
// unit high), built once when first needed.

struct OutlinePoint {
    float x = 0, y = 0;
};

// A glyph's filled outline: three points per triangle.
struct OutlineShape {
    std::vector<OutlinePoint> triangles;
};

// Fills the closed contours of an outline (curves cut into a few straight
// pieces each) with triangles, by the non-zero winding rule the font
// formats use, so that counters stay open. path is in the font's pixels
// (y downwards); the result is scaled by unitsPerPixel with y upwards.
OutlineShape FillOutline(const QPainterPath &path, float unitsPerPixel);

class OutlineGlyphs {
public:
    // The fonts' pixel size the outlines are read at: large enough that
    // the few pieces each curve is cut into are the only simplification.
    static constexpr int PixelSize = 64;

    // font: the family to ask first; characters it lacks come from the
    // fonts the system substitutes, as in any other text of the desktop.
    explicit OutlineGlyphs(const QFont &font = DefaultFont());
    OutlineGlyphs(const OutlineGlyphs &) = delete;
    OutlineGlyphs &operator=(const OutlineGlyphs &) = delete;

    static QFont DefaultFont();

    const QFont &Font() const { return font_; }
    // Glyph units per pixel of Font().
    float UnitsPerPixel() const { return unitsPerPixel_; }

    // Whether font is a real font with outlines. For characters no
    // installed font covers (a script without a font), the system's layout
    // gives runs in a stand-in font that draws boxes: it is valid but has
    // no font tables and no size, and asking it for its name crashes.
    static bool HasOutlines(const QRawFont &font);

    // The outline of one glyph of a font that HasOutlines, filled the
    // first time it is asked for and kept.
    const OutlineShape &Shape(const QRawFont &font, quint32 glyphIndex);

    // A display list drawing Shape's triangles at the origin, compiled the
    // first time it is asked for; needs the context current. 0 when no list
    // could be made.
    unsigned List(const OutlineShape &shape);
    // Deletes every compiled list (the context is about to go, or a new one
    // came); the shapes stay.
    void ReleaseLists();

private:
    using Key = std::tuple<QString, QString, int, quint32>;  // family, style, weight, glyph

    QFont font_;
    float unitsPerPixel_ = 1;
    std::map<Key, std::unique_ptr<OutlineShape>> shapes_;
    std::map<const OutlineShape *, unsigned> lists_;
};

// The corners of shape's triangles scaled by scale and moved to (x, y):
// x and y after x and y.
void AppendOutline(const OutlineShape &shape, float x, float y, float scale, std::vector<float> &out);
