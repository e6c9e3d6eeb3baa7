#pragma once

#include "view3d/glyphs.h"
#include "view3d/outlineglyphs.h"

#include <QString>
#include <QStringView>
#include <QHash>
#include <array>
#include <span>
#include <vector>

// The layout of a label in any script. The stroke font draws every
// character it has a letter for, as it always has; every other character
// comes from the outlines of the system's fonts, shaped a run at a time
// (joined forms, ligatures), and the runs and stroke letters of a line
// stand in the order the bidirectional algorithm gives them.

// A code no character maps to: the glyph files draw it as a hollow box,
// which stands for a character no installed font has.
constexpr int BoxGlyph = 128;

// The stroke glyph code of one character (a grapheme cluster), or 0 when
// the stroke font has no letter for it.
int StrokeGlyphOf(QStringView cluster);

// Whether the stroke font has a letter for every character of text.
bool StrokeFontCovers(const QString &text);

// One glyph of a label: a stroke glyph by code, or, where outline is set,
// a filled outline; in glyph units from the point the label is drawn at.
struct LabelGlyph {
    int code = 0;
    const OutlineShape *outline = nullptr;
    float x = 0, y = 0;
};

struct LabelLayout {
    std::vector<LabelGlyph> glyphs;
    float penX = 0;          // where the pen stops, as LayOutText reports it
    float widestLine = 0;    // in glyph units
    int lineCount = 0;
};

// Lays a label out as LayOutText does (lines wrapped after the character
// that takes them past LineWrapWidth, mode 1 centred, mode 0 ending at the
// point, GlyphSpacing between neighbouring glyphs, LineHeight between
// lines). A text the stroke font covers is placed by LayOutText itself, so
// it looks exactly as before; an outline run counts as one glyph for the
// spacing. advanceByGlyph is indexed by stroke glyph code.
LabelLayout LayOutLabel(const QString &text, std::span<const float> advanceByGlyph, OutlineGlyphs &outlines,
                        int mode);

// Lays labels out once and keeps the layouts: a label is laid out the
// first time it is drawn, and every later frame or list build of the same
// text takes the kept layout. Past Capacity texts all are dropped and laid
// out anew as they show.
class LabelTypesetter {
public:
    static constexpr std::size_t Capacity = 16384;

    LabelTypesetter(std::span<const float> advanceByGlyph, OutlineGlyphs &outlines)
        : advance_(advanceByGlyph), outlines_(outlines)
    {
    }

    // The layout of text, valid until the next call.
    const LabelLayout &Layout(const QString &text, int mode);
    // Drops every kept layout (the stroke font's advances changed).
    void Clear() { kept_[0].clear(), kept_[1].clear(); }
    // How many layouts are kept.
    std::size_t Kept() const { return std::size_t(kept_[0].size() + kept_[1].size()); }

private:
    std::span<const float> advance_;
    OutlineGlyphs &outlines_;
    std::array<QHash<QString, LabelLayout>, 2> kept_;  // by mode
};
