#pragma once

#include "model/direntry.h"
#include "view3d/glyphs.h"
#include "view3d/labeltext.h"

#include <QString>

#include <array>
#include <span>
#include <string>
#include <vector>

// The labels of an entry and their strokes compiled into display lists.

// Each kind is drawn with one transform and one colour.
enum class LabelKind { Name, Attributes, Date, Size };
constexpr int LabelKindCount = 4;

// One label of an entry, placed relative to the entry's drawn position (the
// name relative to a point facing the camera).
struct PlacedLabel {
    LabelKind kind;
    float dx, dy;
    float scale;
    int mode;      // DrawText's: 1 centred, 0 ending at the anchor
    QString text;  // as the windows show it
};

// Every label of an entry in drawing order: the name below the box, the
// attribute column (R, A, H, S) to its right, the date above and the size
// to its left.
std::vector<PlacedLabel> EntryLabels(const DirEntry &entry);

// The fonts as label geometry needs them: the stroke font's strokes by
// glyph code, and the typesetter that lays labels out with them and with
// the outline glyphs.
struct LabelFont {
    std::span<const std::vector<GlyphSegment>> strokes;
    LabelTypesetter &typesetter;
};

// Each entry's labels as one display list per kind, built the first time
// they show and kept while the entry's name, size, time and attributes stay
// what they were built from. Drawing a kind is then one call instead of one
// per glyph. At most Capacity entries keep lists; past that all are built
// anew as they show.
class LabelLists {
public:
    static constexpr int Capacity = 2048;

    // A sphere round the strokes of one kind, in the coordinates its list is
    // drawn in (the name's from its point facing the camera, the others'
    // from the entry's position); radius 0 when the kind draws nothing.
    struct Bounds {
        float x = 0, y = 0;
        float radius = 0;
    };

    struct Built {
        unsigned base = 0;  // the list of LabelKind::Name; the other kinds follow
        std::array<Bounds, LabelKindCount> bounds{};
        std::string name;
        int64_t size = 0;
        uint32_t time = 0, attr = 0;

        unsigned List(LabelKind kind) const { return base + unsigned(kind); }
    };

    // Builds the lists of the entry at index unless they are built for its
    // texts already; true when it built them. Needs the context current.
    bool Prepare(int index, const DirEntry &entry, const LabelFont &font);
    // The lists of the entry at index when they were built for its texts.
    const Built *Find(int index, const DirEntry &entry) const;

private:
    void Release();

    std::vector<Built> built_;  // by entry index; base 0 where nothing is built
    int builtCount_ = 0;
};
