// Cells of the shared texture pages: no two pictures share pixels, the page
// count bounds the memory, given-back cells and empty pages are used again.
#include "view3d/atlaspacker.h"

#include <gtest/gtest.h>
#include <set>
#include <tuple>

namespace {

bool Overlap(const AtlasPlace &a, const AtlasPlace &b)
{
    return a.page == b.page && a.x < b.x + b.edge && b.x < a.x + a.edge && a.y < b.y + b.edge && b.y < a.y + a.edge;
}

TEST(AtlasPacker, CellsOfMixedEdgesFillThePagesWithoutOverlapUpToTheBound)
{
    AtlasPacker packer(256, 3);
    std::vector<AtlasPlace> taken;
    // 256/128 → 4 cells a page, 256/32 → 64 cells a page.
    for (int i = 0; i < 4; ++i)
        taken.push_back(packer.Take(128));
    for (int i = 0; i < 128; ++i)
        taken.push_back(packer.Take(32));
    for (const AtlasPlace &place : taken) {
        ASSERT_TRUE(place.Valid());
        EXPECT_GE(place.x, 0);
        EXPECT_GE(place.y, 0);
        EXPECT_LE(place.x + place.edge, 256);
        EXPECT_LE(place.y + place.edge, 256);
    }
    for (size_t i = 0; i < taken.size(); ++i)
        for (size_t j = i + 1; j < taken.size(); ++j)
            ASSERT_FALSE(Overlap(taken[i], taken[j])) << i << " and " << j;
    EXPECT_EQ(packer.PagesInUse(), 3);
    EXPECT_EQ(packer.BytesInUse(), 3u * 256 * 256 * 4);
    // Every page is full: nothing more of any edge.
    EXPECT_FALSE(packer.Take(32).Valid());
    EXPECT_FALSE(packer.Take(128).Valid());
}

TEST(AtlasPacker, GivenBackCellsAndEmptyPagesAreUsedAgain)
{
    AtlasPacker packer(128, 1);
    std::vector<AtlasPlace> cells;
    for (int i = 0; i < 4; ++i)
        cells.push_back(packer.Take(64));
    ASSERT_FALSE(packer.Take(64).Valid());
    packer.Give(cells[2]);
    const AtlasPlace again = packer.Take(64);
    EXPECT_EQ(std::tie(again.page, again.x, again.y), std::tie(cells[2].page, cells[2].x, cells[2].y));
    // A page of 64-pixel cells takes no 32-pixel one until it is empty.
    EXPECT_FALSE(packer.Take(32).Valid());
    for (const AtlasPlace &cell : {cells[0], cells[1], again, cells[3]})
        packer.Give(cell);
    EXPECT_EQ(packer.PagesInUse(), 0);
    EXPECT_EQ(packer.BytesInUse(), 0u);
    EXPECT_TRUE(packer.Take(32).Valid());
}

TEST(AtlasPacker, ImpossibleRequestsAndStrayReturnsChangeNothing)
{
    AtlasPacker packer(256, 2);
    for (int edge : {0, -32, 48, 512})
        EXPECT_FALSE(packer.Take(edge).Valid()) << edge;
    const AtlasPlace real = packer.Take(64);
    const AtlasPlace strays[] = {{},  {7, 0, 0, 64}, {real.page, 0, 0, 32}, {1, 0, 0, 64}, {real.page, 64, 64, 64},
                                 {real.page, 10, 0, 64}, {real.page, 256, 0, 64}};
    for (const AtlasPlace &stray : strays)
        packer.Give(stray);
    packer.Give(real);
    packer.Give(real);  // a second return of the same cell is no second free cell
    ASSERT_EQ(packer.PagesInUse(), 0);
    const AtlasPlace first = packer.Take(64);
    EXPECT_EQ(std::tie(first.page, first.x, first.y), std::tie(real.page, real.x, real.y));
    EXPECT_EQ(packer.PagesInUse(), 1);
    // The 15 other cells of the page are still free, and then the second page.
    std::set<std::tuple<int, int, int>> seen{{first.page, first.x, first.y}};
    for (int i = 0; i < 15 + 16; ++i) {
        const AtlasPlace place = packer.Take(64);
        ASSERT_TRUE(place.Valid());
        EXPECT_TRUE(seen.insert({place.page, place.x, place.y}).second);
    }
    EXPECT_FALSE(packer.Take(64).Valid());
}

TEST(AtlasPacker, SpansStayHalfATexelInsideThePicture)
{
    const AtlasPacker packer(256, 1);
    const struct {
        AtlasPlace place;
        int width, height;
        AtlasSpan span;
    } cases[] = {
        {{0, 0, 0, 128}, 128, 128, {0.5f / 256, 0.5f / 256, 127.5f / 256, 127.5f / 256}},
        {{0, 128, 64, 64}, 64, 32, {128.5f / 256, 64.5f / 256, 191.5f / 256, 95.5f / 256}},
        {{0, 0, 0, 32}, 500, 0, {0.5f / 256, 0.5f / 256, 31.5f / 256, 0.5f / 256}},  // clamped to the cell
    };
    for (const auto &c : cases) {
        const AtlasSpan span = packer.Span(c.place, c.width, c.height);
        EXPECT_FLOAT_EQ(span.u0, c.span.u0);
        EXPECT_FLOAT_EQ(span.v0, c.span.v0);
        EXPECT_FLOAT_EQ(span.u1, c.span.u1);
        EXPECT_FLOAT_EQ(span.v1, c.span.v1);
    }
}

}  // namespace
