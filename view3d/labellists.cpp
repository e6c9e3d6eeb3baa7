#include "view3d/labellists.h"

#include "platform/displaytext.h"
#include "view3d/labels.h"
#include "view3d/strokes.h"

#include <algorithm>
#include <atomic>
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
    return built.built && built.size == e.size && built.time == e.time && built.attr == e.attr &&
           built.name == e.name;
}

std::uint64_t NextStamp()
{
    static std::atomic<std::uint64_t> builds{0};
    return ++builds;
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
// entry's position. Strokes go into the kind's lines, outline glyphs into
// its triangles.
void AppendLabel(const PlacedLabel &label, const LabelFont &font, Extent &extent, LabelLists::Shape &shape)
{
    const bool name = label.kind == LabelKind::Name;
    const float x = name ? 0 : label.dx, y = name ? 0 : label.dy;
    const float scale = TextScale * label.scale;
    for (const LabelGlyph &glyph : font.typesetter.Layout(label.text, label.mode).glyphs) {
        const float gx = x + scale * glyph.x, gy = y + scale * glyph.y;
        if (glyph.outline) {
            AppendOutline(*glyph.outline, gx, gy, scale, shape.triangles);
            for (const OutlinePoint &p : glyph.outline->triangles)
                extent.Add(gx + scale * p.x, gy + scale * p.y);
            continue;
        }
        const std::vector<GlyphSegment> &strokes = font.strokes[size_t(glyph.code)];
        AppendStrokes(strokes, gx, gy, scale, shape.lines);
        for (const GlyphSegment &s : strokes) {
            for (const float shift : {StrokeShift, -StrokeShift}) {
                extent.Add(gx + scale * (s.x1 + shift), gy + scale * s.y1);
                extent.Add(gx + scale * (s.x2 + shift), gy + scale * s.y2);
            }
        }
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
    if (builtCount_ >= Capacity) {
        built_.clear();
        builtCount_ = 0;
    }
    if (index >= int(built_.size()))
        built_.resize(size_t(index) + 1);
    Built &built = built_[size_t(index)];
    if (!built.built)
        ++builtCount_;
    built.built = true;
    built.name = entry.name;
    built.size = entry.size;
    built.time = entry.time;
    built.attr = entry.attr;
    const std::vector<PlacedLabel> labels = EntryLabels(entry);
    for (int kind = 0; kind < LabelKindCount; ++kind) {
        Extent extent;
        Shape &shape = built.shapes[size_t(kind)];
        shape.lines.clear();
        shape.triangles.clear();
        shape.stamp = NextStamp();
        for (const PlacedLabel &label : labels)
            if (int(label.kind) == kind)
                AppendLabel(label, font, extent, shape);
        built.bounds[size_t(kind)] = extent.Sphere();
    }
    return true;
}
