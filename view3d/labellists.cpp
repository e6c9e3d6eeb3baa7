#include "view3d/labellists.h"

#include "platform/displaytext.h"
#include "view3d/labels.h"
#include "view3d/strokes.h"

#include <GL/gl.h>
#include <algorithm>
#include <cmath>
#include <limits>

std::vector<PlacedLabel> EntryLabels(const DirEntry &e)
{
    std::vector<PlacedLabel> labels;
    auto ascii = [](const std::string &text) { return QString::fromLatin1(text.data(), qsizetype(text.size())); };
    labels.push_back({LabelKind::Name, 0, -1.75f, 1, 1, DisplayText(EntryNameLabel(e))});
    for (const AttributeRow &row : AttributeRows)
        labels.push_back({LabelKind::Attributes, 1.5f, row.height, 0.75f, 1, ascii(AttributeText(row, e.attr))});
    labels.push_back({LabelKind::Date, 0, 1.4f, 0.9f, 1, ascii(DateLabel(e.time))});
    labels.push_back({LabelKind::Size, -1.2f, -1, 0.75f, 0, ascii(GroupedSize(e.size))});
    return labels;
}

namespace {

bool BuiltFor(const LabelLists::Built &built, const DirEntry &e)
{
    return built.base != 0 && built.size == e.size && built.time == e.time && built.attr == e.attr &&
           built.name == e.name;
}

// The box round a kind's strokes.
struct Extent {
    float left = std::numeric_limits<float>::max(), right = -std::numeric_limits<float>::max();
    float bottom = std::numeric_limits<float>::max(), top = -std::numeric_limits<float>::max();

    void Add(float x, float y)
    {
        left = std::min(left, x), right = std::max(right, x);
        bottom = std::min(bottom, y), top = std::max(top, y);
    }
    // Its circumscribed circle, a little larger for the width of the lines.
    LabelLists::Bounds Sphere() const
    {
        if (left > right)
            return {};
        constexpr float LineRoom = 0.05f;
        return {(left + right) / 2, (bottom + top) / 2, std::hypot(right - left, top - bottom) / 2 + LineRoom};
    }
};

// One label's glyphs as DrawText draws them at the label's place and
// scale: the name at its point facing the camera, the others from the
// entry's position. Strokes go out at once (between glBegin(GL_LINES) and
// glEnd); the outline glyphs are collected for the triangles that follow.
struct PlacedOutline {
    const OutlineShape *shape;
    float x, y, scale;
};

void EmitLabelStrokes(const PlacedLabel &label, const LabelFont &font, Extent &extent,
                      std::vector<PlacedOutline> &outlines)
{
    const bool name = label.kind == LabelKind::Name;
    const float x = name ? 0 : label.dx, y = name ? 0 : label.dy;
    const float scale = TextScale * label.scale;
    for (const LabelGlyph &glyph : font.typesetter.Layout(label.text, label.mode).glyphs) {
        const float gx = x + scale * glyph.x, gy = y + scale * glyph.y;
        if (glyph.outline) {
            outlines.push_back({glyph.outline, gx, gy, scale});
            continue;
        }
        const std::vector<GlyphSegment> &strokes = font.strokes[size_t(glyph.code)];
        EmitStrokes(strokes, gx, gy, scale);
        for (const GlyphSegment &s : strokes) {
            for (const float shift : {StrokeShift, -StrokeShift}) {
                extent.Add(gx + scale * (s.x1 + shift), gy + scale * s.y1);
                extent.Add(gx + scale * (s.x2 + shift), gy + scale * s.y2);
            }
        }
    }
}

// The outline glyphs collected, between glBegin(GL_TRIANGLES) and glEnd.
void EmitOutlines(const std::vector<PlacedOutline> &outlines, Extent &extent)
{
    for (const PlacedOutline &o : outlines) {
        EmitOutline(*o.shape, o.x, o.y, o.scale);
        for (const OutlinePoint &p : o.shape->triangles)
            extent.Add(o.x + o.scale * p.x, o.y + o.scale * p.y);
    }
}

}  // namespace

const LabelLists::Built *LabelLists::Find(int index, const DirEntry &entry) const
{
    if (index < 0 || index >= int(built_.size()))
        return nullptr;
    const Built &built = built_[size_t(index)];
    return BuiltFor(built, entry) ? &built : nullptr;
}

bool LabelLists::Prepare(int index, const DirEntry &entry, const LabelFont &font)
{
    if (index < 0 || Find(index, entry))
        return false;
    if (builtCount_ >= Capacity)
        Release();
    if (index >= int(built_.size()))
        built_.resize(size_t(index) + 1);
    Built &built = built_[size_t(index)];
    if (built.base == 0) {
        built.base = glGenLists(LabelKindCount);
        if (built.base == 0)
            return false;
        ++builtCount_;
    }
    built.name = entry.name;
    built.size = entry.size;
    built.time = entry.time;
    built.attr = entry.attr;
    const std::vector<PlacedLabel> labels = EntryLabels(entry);
    for (int kind = 0; kind < LabelKindCount; ++kind) {
        Extent extent;
        glNewList(built.List(LabelKind(kind)), GL_COMPILE);
        std::vector<PlacedOutline> outlines;
        glBegin(GL_LINES);
        glNormal3f(0, 0, 1);
        for (const PlacedLabel &label : labels)
            if (int(label.kind) == kind)
                EmitLabelStrokes(label, font, extent, outlines);
        glEnd();
        if (!outlines.empty()) {
            glBegin(GL_TRIANGLES);
            EmitOutlines(outlines, extent);
            glEnd();
        }
        glEndList();
        built.bounds[size_t(kind)] = extent.Sphere();
    }
    return true;
}

void LabelLists::Release()
{
    for (Built &built : built_)
        if (built.base != 0)
            glDeleteLists(built.base, LabelKindCount);
    built_.clear();
    builtCount_ = 0;
}
