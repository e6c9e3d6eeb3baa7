#include "view3d/labeltext.h"

#include "view3d/cp1250.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <limits>

namespace {

// A grapheme cluster of the text: what a reader takes for one character.
struct Cluster {
    qsizetype start = 0, length = 0;
    int code = 0;  // its stroke glyph, 0 for an outline character
    float advance = 0;
};

std::vector<Cluster> Clusters(const QString &text, std::span<const float> advanceByGlyph,
                              const OutlineGlyphs &outlines)
{
    const QFontMetricsF metrics(outlines.Font());
    std::vector<Cluster> clusters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype start = 0, end; (end = finder.toNextBoundary()) != -1; start = end) {
        const QStringView cluster = QStringView(text).sliced(start, end - start);
        Cluster c{start, end - start, StrokeGlyphOf(cluster), 0};
        // An outline character's advance here only decides where a line
        // wraps; it is measured alone, the run it stands in is shaped whole.
        c.advance = c.code != 0 ? advanceByGlyph[size_t(c.code)]
                                : float(metrics.horizontalAdvance(cluster.toString())) * outlines.UnitsPerPixel();
        clusters.push_back(c);
    }
    return clusters;
}

// The clusters of each line, by the wrapping rule of BreakTextLines.
std::vector<std::span<const Cluster>> BreakLines(const std::vector<Cluster> &clusters)
{
    std::vector<std::span<const Cluster>> lines;
    for (std::size_t pos = 0; pos < clusters.size();) {
        const std::size_t first = pos;
        float sum = 0;
        while (pos < clusters.size()) {
            sum += clusters[pos++].advance;
            if (sum > LineWrapWidth)
                break;
        }
        lines.push_back(std::span(clusters).subspan(first, pos - first));
    }
    return lines;
}

// A stroke letter, or a run of outline characters shaped together, with
// its glyphs as the system's layout of the whole line places them.
struct LineItem {
    const Cluster *first = nullptr;
    qsizetype length = 0;  // in UTF-16 units
    bool stroke = false;
    float left = 0, right = 0;  // in the line's layout, in pixels
    QList<QGlyphRun> runs;
};

std::vector<LineItem> Items(std::span<const Cluster> line)
{
    std::vector<LineItem> items;
    for (const Cluster &c : line) {
        const bool stroke = c.code != 0;
        if (!stroke && !items.empty() && !items.back().stroke)
            items.back().length += c.length;
        else
            items.push_back(LineItem{&c, c.length, stroke, 0, 0, {}});
    }
    return items;
}

// Where each item stands in the system's layout of the line, which orders
// left-to-right and right-to-left text as the bidirectional algorithm says.
void PlaceInLayout(std::vector<LineItem> &items, const QTextLayout &layout, qsizetype lineStart)
{
    for (LineItem &item : items) {
        const qsizetype from = item.first->start - lineStart;
        item.runs = layout.glyphRuns(int(from), int(item.length));
        item.left = std::numeric_limits<float>::max();
        item.right = -std::numeric_limits<float>::max();
        for (const QGlyphRun &run : item.runs) {
            const QList<QPointF> positions = run.positions();
            const QList<QPointF> advances = run.rawFont().advancesForGlyphIndexes(run.glyphIndexes());
            for (qsizetype g = 0; g < positions.size(); ++g) {
                item.left = std::min(item.left, float(positions[g].x()));
                item.right = std::max(item.right, float(positions[g].x() + advances[g].x()));
            }
        }
        if (item.left > item.right)
            item.left = item.right = float(layout.lineAt(0).cursorToX(int(from)));
    }
    std::stable_sort(items.begin(), items.end(),
                     [](const LineItem &a, const LineItem &b) { return a.left < b.left; });
}

// The glyphs of an outline run from penX on the baseline; a glyph no font
// has shows the box.
void PlaceRun(const LineItem &item, float penX, float baseline, OutlineGlyphs &outlines,
              std::vector<LabelGlyph> &glyphs)
{
    const float unit = outlines.UnitsPerPixel();
    for (const QGlyphRun &run : item.runs) {
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        const QRawFont font = run.rawFont();
        const bool hasOutlines = OutlineGlyphs::HasOutlines(font);
        for (qsizetype g = 0; g < indexes.size(); ++g) {
            const float x = penX + (float(positions[g].x()) - item.left) * unit;
            const float y = -(float(positions[g].y()) - baseline) * unit;
            const OutlineShape *shape = hasOutlines && indexes[g] != 0 ? &outlines.Shape(font, indexes[g]) : nullptr;
            if (shape && !shape->triangles.empty())
                glyphs.push_back({0, shape, x, y});
            else if (!shape)
                glyphs.push_back({BoxGlyph, nullptr, x, y});
        }
    }
}

// One line from x = 0; returns its width.
float PlaceLine(std::span<const Cluster> line, const QString &text, bool rightToLeft,
                std::span<const float> advanceByGlyph, OutlineGlyphs &outlines, std::vector<LabelGlyph> &glyphs)
{
    const qsizetype lineStart = line.front().start;
    const qsizetype lineLength = line.back().start + line.back().length - lineStart;
    QTextLayout layout(text.mid(lineStart, lineLength), outlines.Font());
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine textLine = layout.createLine();
    textLine.setLineWidth(1e6);
    layout.endLayout();

    std::vector<LineItem> items = Items(line);
    PlaceInLayout(items, layout, lineStart);
    float pen = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            pen += GlyphSpacing;
        const LineItem &item = items[i];
        if (item.stroke) {
            glyphs.push_back({item.first->code, nullptr, pen, 0});
            pen += advanceByGlyph[size_t(item.first->code)];
        } else {
            PlaceRun(item, pen, float(textLine.ascent()), outlines, glyphs);
            pen += (item.right - item.left) * outlines.UnitsPerPixel();
        }
    }
    return pen;
}

LabelLayout StrokeLayout(const QString &text, std::span<const float> advanceByGlyph, int mode)
{
    const std::string cp1250 = Utf8ToCp1250(text.toStdString());
    LabelLayout layout;
    for (const PlacedGlyph &g : LayOutText(cp1250, advanceByGlyph, mode, layout.penX))
        layout.glyphs.push_back({g.code, nullptr, g.x, g.y});
    for (const TextLine &line : BreakTextLines(cp1250, advanceByGlyph))
        layout.widestLine = std::max(layout.widestLine, line.width), ++layout.lineCount;
    return layout;
}

}  // namespace

int StrokeGlyphOf(QStringView cluster)
{
    if (cluster.size() != 1)
        return 0;
    const std::string cp1250 = Utf8ToCp1250(cluster.toString().toStdString());
    const int code = cp1250.size() == 1 ? MapGlyph(static_cast<unsigned char>(cp1250[0])) : 0;
    return code == '?' && cluster[0] != u'?' ? 0 : code;
}

bool StrokeFontCovers(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return StrokeGlyphOf(QStringView(&c, 1)) != 0; });
}

LabelLayout LayOutLabel(const QString &text, std::span<const float> advanceByGlyph, OutlineGlyphs &outlines,
                        int mode)
{
    if (StrokeFontCovers(text))
        return StrokeLayout(text, advanceByGlyph, mode);
    LabelLayout layout;
    const std::vector<Cluster> clusters = Clusters(text, advanceByGlyph, outlines);
    const bool rightToLeft = text.isRightToLeft();
    float x = 0, y = 0;
    for (std::span<const Cluster> line : BreakLines(clusters)) {
        std::vector<LabelGlyph> lineGlyphs;
        const float width = PlaceLine(line, text, rightToLeft, advanceByGlyph, outlines, lineGlyphs);
        const float lineStart = mode == 1 ? -width / 2 : -width;
        x += lineStart;
        for (LabelGlyph &g : lineGlyphs)
            layout.glyphs.push_back({g.code, g.outline, g.x + x, g.y + y});
        x += width + GlyphSpacing + lineStart;
        y -= LineHeight;
        layout.widestLine = std::max(layout.widestLine, width);
        ++layout.lineCount;
    }
    layout.penX = x;
    return layout;
}

const LabelLayout &LabelTypesetter::Layout(const QString &text, int mode)
{
    QHash<QString, LabelLayout> &kept = kept_[mode == 1 ? 1 : 0];
    if (const auto found = kept.constFind(text); found != kept.cend())
        return *found;
    if (Kept() >= Capacity)
        Clear();
    return *kept.insert(text, LayOutLabel(text, advance_, outlines_, mode));
}
