// Outlines filled with triangles: the winding rule keeps counters open,
// curves stay round, and a real font's letters come out one unit high.
#include "view3d/outlineglyphs.h"

#include <QFontDatabase>
#include <QRawFont>
#include <gtest/gtest.h>
#include <cmath>

namespace {

float Area(const OutlineShape &shape)
{
    float area = 0;
    for (std::size_t i = 0; i + 2 < shape.triangles.size(); i += 3) {
        const OutlinePoint a = shape.triangles[i], b = shape.triangles[i + 1], c = shape.triangles[i + 2];
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

bool Covers(const OutlineShape &shape, float x, float y)
{
    auto side = [](OutlinePoint a, OutlinePoint b, float px, float py) {
        return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
    };
    for (std::size_t i = 0; i + 2 < shape.triangles.size(); i += 3) {
        const OutlinePoint a = shape.triangles[i], b = shape.triangles[i + 1], c = shape.triangles[i + 2];
        const float d1 = side(a, b, x, y), d2 = side(b, c, x, y), d3 = side(c, a, x, y);
        if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0))
            return true;
    }
    return false;
}

QPainterPath Square(float left, float top, float side, bool clockwise)
{
    QPainterPath path;
    path.moveTo(left, top);
    if (clockwise) {
        path.lineTo(left + side, top), path.lineTo(left + side, top + side), path.lineTo(left, top + side);
    } else {
        path.lineTo(left, top + side), path.lineTo(left + side, top + side), path.lineTo(left + side, top);
    }
    path.closeSubpath();
    return path;
}

TEST(FillOutline, FollowsTheNonZeroWindingRuleOfFontOutlines)
{
    auto contours = [](QPainterPath first, const QPainterPath &second) {
        first.addPath(second);  // both contours as they are, not merged
        return first;
    };
    struct Case {
        const char *what;
        QPainterPath path;
        float area;
        QPointF inside, outside;  // in pixels, y downwards
    };
    const Case cases[] = {
        {"a counter winding the other way stays open",
         contours(Square(0, 0, 10, true), Square(2, 2, 6, false)), 100 - 36, {1, 5}, {5, 5}},
        {"overlapping strokes of one winding fill once", contours(Square(0, 0, 10, true), Square(5, 5, 10, true)),
         100 + 100 - 25, {12, 12}, {12, 2}},
    };
    for (const Case &c : cases) {
        const OutlineShape shape = FillOutline(c.path, 0.5f);
        EXPECT_NEAR(Area(shape), c.area * 0.25f, 0.01f) << c.what;
        EXPECT_TRUE(Covers(shape, float(c.inside.x()) * 0.5f, -float(c.inside.y()) * 0.5f)) << c.what;
        EXPECT_FALSE(Covers(shape, float(c.outside.x()) * 0.5f, -float(c.outside.y()) * 0.5f)) << c.what;
    }
}

TEST(FillOutline, CurvesAreCutIntoPiecesThatStayCloseToTheCurve)
{
    // As large as the bowl of an O at the size outlines are read at, and
    // a dot.
    for (const float radius : {20.0f, 3.0f}) {
        QPainterPath circle;
        circle.addEllipse(QPointF(0, 0), radius, radius);
        const OutlineShape shape = FillOutline(circle, 1);
        const float area = Area(shape), round = 3.14159f * radius * radius;
        EXPECT_GT(area, (radius > 10 ? 0.95f : 0.6f) * round) << "too coarse to read as round";
        EXPECT_LE(area, round);
        EXPECT_LE(shape.triangles.size(), 3u * (radius > 10 ? 14 : 4)) << "more pieces than a label needs";
    }
}

TEST(FillOutline, NothingToFillGivesNoTriangles)
{
    EXPECT_TRUE(FillOutline(QPainterPath(), 1).triangles.empty());
    QPainterPath line;
    line.moveTo(0, 0);
    line.lineTo(5, 5);
    EXPECT_TRUE(FillOutline(line, 1).triangles.empty());
}

class SystemOutlines : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans"))) << "fonts-dejavu-core is installed";
    }

    // The first glyph font gives for text.
    static std::pair<QRawFont, quint32> Glyph(const OutlineGlyphs &outlines, const QString &text)
    {
        const QRawFont raw = QRawFont::fromFont(outlines.Font());
        const QList<quint32> indexes = raw.glyphIndexesForString(text);
        return {raw, indexes.value(0)};
    }

    OutlineGlyphs outlines_{QFont(QStringLiteral("DejaVu Sans"))};
};

TEST_F(SystemOutlines, ACapitalLetterIsOneGlyphUnitHighAsInTheStrokeFont)
{
    const auto [raw, index] = Glyph(outlines_, QStringLiteral("H"));
    const OutlineShape &shape = outlines_.Shape(raw, index);
    ASSERT_FALSE(shape.triangles.empty());
    float bottom = 1e9f, top = -1e9f;
    for (const OutlinePoint &p : shape.triangles)
        bottom = std::min(bottom, p.y), top = std::max(top, p.y);
    EXPECT_NEAR(bottom, 0, 0.01f);
    EXPECT_NEAR(top, 1, 0.02f);
}

TEST_F(SystemOutlines, LettersKeepTheirCountersOpen)
{
    const auto [raw, index] = Glyph(outlines_, QStringLiteral("O"));
    const OutlineShape &shape = outlines_.Shape(raw, index);
    EXPECT_FALSE(Covers(shape, 0.4f, 0.5f)) << "the middle of O";
    float left = 1e9f;
    for (const OutlinePoint &p : shape.triangles)
        left = std::min(left, p.x);
    EXPECT_TRUE(Covers(shape, left + 0.04f, 0.5f)) << "its left bow";
}

TEST_F(SystemOutlines, EachGlyphIsFilledOnceAndKept)
{
    const auto [raw, index] = Glyph(outlines_, QStringLiteral("Ж"));
    const OutlineShape *first = &outlines_.Shape(raw, index);
    EXPECT_EQ(&outlines_.Shape(raw, index), first);
    const auto [raw2, other] = Glyph(outlines_, QStringLiteral("Ω"));
    EXPECT_NE(&outlines_.Shape(raw2, other), first);
}

}  // namespace
