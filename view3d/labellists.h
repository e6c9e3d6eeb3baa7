#pragma once

#include "model/direntry.h"
#include "view3d/glyphs.h"
#include "view3d/labeltext.h"

#include <QString>

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The labels of an entry and the vertices of their strokes and outline
// triangles.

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

// Each entry's labels as the vertices of each kind's lines and triangles,
// built the first time they show and kept while the entry's name, size,
// time and attributes stay what they were built from. The scene then moves
// them into its label arrays (view3d/labelbatches.h) instead of laying the
// texts out glyph by glyph. At most Capacity entries keep theirs; past that
// all are built anew as they show.
class LabelLists {
public:
    static constexpr int Capacity = 2048;

    // A sphere round the strokes of one kind, in the coordinates its
    // vertices are in (the name's from its point facing the camera, the others'
    // from the entry's position); radius 0 when the kind draws nothing.
    struct Bounds {
        float x = 0, y = 0;
        float radius = 0;
    };

    // One kind's vertices, x and y after x and y (z is 0), in the order
    // the GL would draw them: pairs of line ends, triples of corners. The
    // stamp tells the builds apart: no two builds in the process share one,
    // so an equal stamp means the same vertices; 0 is never given.
    struct Shape {
        std::vector<float> lines, triangles;
        std::uint64_t stamp = 0;
    };

    struct Built {
        bool built = false;
        std::array<Shape, LabelKindCount> shapes{};
        std::array<Bounds, LabelKindCount> bounds{};
        std::string name;
        int64_t size = 0;
        uint32_t time = 0, attr = 0;

        const Shape &Of(LabelKind kind) const { return shapes[size_t(kind)]; }
    };

    // Builds the vertices of the entry at index unless they are built for
    // its texts already; true when it built them.
    bool Prepare(int index, const DirEntry &entry, const LabelFont &font);
    // The vertices of the entry at index when they were built for its texts.
    const Built *Find(int index, const DirEntry &entry) const;

private:
    std::vector<Built> built_;  // by entry index
    int builtCount_ = 0;
};
