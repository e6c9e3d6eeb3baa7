#include "view3d/layout.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr float Tolerance = 0.001f;

void ExpectNear(Vec3 actual, Vec3 expected, const std::string &what)
{
    EXPECT_NEAR(actual.x, expected.x, Tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, Tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, Tolerance) << what;
}

// A listing of n entries, the first named ".." when withParent, and their
// places.
struct Entries {
    Entries(int n, bool withParent) : places(size_t(n))
    {
        for (int i = 0; i < n; ++i) {
            records.push_back(std::make_unique<DirEntry>());
            records.back()->name = i == 0 && withParent ? ".." : "entry" + std::to_string(i);
            places[size_t(i)].drawPos = {100.0f + i, 200, 300};
            pointers.push_back(records.back().get());
        }
    }
    EntryPlace &operator[](int i) { return places[size_t(i)]; }
    void Layout(const LayoutSettings &settings, bool fromAnchor, Vec3 anchor)
    {
        LayoutEntryPositions(settings, pointers, places, fromAnchor, anchor);
    }
    std::vector<std::unique_ptr<DirEntry>> records;
    std::vector<DirEntry *> pointers;
    std::vector<EntryPlace> places;
};

LayoutSettings AtDepth(int depth, bool matrix)
{
    LayoutSettings s;
    s.depth = depth;
    s.matrixLayout = matrix;
    return s;
}

struct PlaceCase {
    bool matrix;
    bool withParent;
    int index;
    Vec3 expected;
};

TEST(EntryLayout, GivesTheWorkedPlacesAtDepthOne)
{
    const PlaceCase cases[] = {
        {true, true, 0, {2, 0, -20}},
        {true, true, 1, {7.8f, 0, -20}},
        {true, true, 10, {60, 0, -20}},
        {true, true, 11, {2, -5.8f, -20}},
        {false, true, 0, {0, -25, -1}},
        {false, true, 1, {5.136f, -27.700f, -14.518f}},
        {false, true, 2, {9.829f, -27.900f, -12.371f}},
        {false, true, 3, {13.584f, -28.100f, -8.826f}},
        // Without ".." (the root of a drive) the spiral starts with the first entry.
        {false, false, 0, {5.136f, -27.700f, -14.518f}},
        {false, false, 1, {9.829f, -27.900f, -12.371f}},
    };
    for (const PlaceCase &c : cases) {
        Entries entries(12, c.withParent);
        entries.Layout(AtDepth(1, c.matrix), false, {});
        ExpectNear(entries[c.index].layoutPos, c.expected,
                   std::string(c.matrix ? "matrix" : "planetary") + (c.withParent ? " with .." : "") + " index " +
                       std::to_string(c.index));
    }
}

TEST(EntryLayout, DeeperLevelsStandFurtherBackRightAndLower)
{
    Entries entries(2, true);
    entries.Layout(AtDepth(3, true), false, {});
    ExpectNear(entries[1].layoutPos, {5.8f + 6, 0, -60}, "matrix depth 3");
    entries.Layout(AtDepth(3, false), false, {});
    ExpectNear(entries[0].layoutPos, {0, -65, -1}, "planetary .. depth 3");
    ExpectNear(entries[1].layoutPos, {5.136f, -67.700f, -14.518f}, "planetary first depth 3");
}

TEST(EntryLayout, RowLengthFollowsTheLastColumnSetting)
{
    Entries entries(5, false);
    LayoutSettings s = AtDepth(1, true);
    s.matrixLastColumn = 1;  // rows of two
    entries.Layout(s, false, {});
    ExpectNear(entries[2].layoutPos, {2, -5.8f, -20}, "index 2 starts row 1");
    ExpectNear(entries[4].layoutPos, {2, -11.6f, -20}, "index 4 starts row 2");
}

TEST(EntryLayout, FromAnchorStartsEveryEntryAtTheAnchorOtherwiseDrawnPlacesStay)
{
    const Vec3 anchor{7, 8, 9};
    for (bool matrix : {true, false}) {
        Entries fresh(13, true);
        fresh.Layout(AtDepth(2, matrix), true, anchor);
        for (int i = 0; i < 13; ++i)
            EXPECT_EQ(fresh[i].drawPos, anchor) << fresh.records[size_t(i)]->name;

        Entries gliding(13, true);
        gliding.Layout(AtDepth(2, matrix), false, anchor);
        for (int i = 0; i < 13; ++i) {
            EXPECT_EQ(gliding[i].drawPos, (Vec3{100.0f + i, 200, 300})) << i;
            EXPECT_EQ(gliding[i].layoutPos, fresh[i].layoutPos) << i;
        }
    }
}

TEST(EntryLayout, EmptyListingIsLeftUntouched)
{
    Entries stale(3, true);
    for (EntryPlace &e : stale.places)
        e.layoutPos = {1, 2, 3};
    LayoutEntryPositions(AtDepth(1, true), std::span(stale.pointers.data(), 0), std::span(stale.places.data(), 0), true,
                         {9, 9, 9});
    for (const EntryPlace &e : stale.places) {
        EXPECT_EQ(e.layoutPos, (Vec3{1, 2, 3}));
        EXPECT_NE(e.drawPos, (Vec3{9, 9, 9}));
    }
}

TEST(TrailLayout, RecordsStandOneLevelApartAlongTheLayout)
{
    std::array<Place, 3> trail{};
    LayoutSettings s = AtDepth(2, true);
    s.levelGap = 20.0f;
    LayoutTrailPositions(s, trail);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(trail[size_t(k)].layoutPos, (Vec3{0, 0, -20.0f * float(k)}));
        EXPECT_EQ(trail[size_t(k)].drawPos, trail[size_t(k)].layoutPos);
    }
    s.matrixLayout = false;
    LayoutTrailPositions(s, trail);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(trail[size_t(k)].layoutPos, (Vec3{0, -20.0f * float(k), 0}));
        EXPECT_EQ(trail[size_t(k)].drawPos, trail[size_t(k)].layoutPos);
    }
}

struct DriveCase {
    int driveCount;
    std::vector<Vec3> expected;
};

TEST(DriveLayout, PlanetaryCircleHasOneSlotMoreThanDrives)
{
    const DriveCase cases[] = {
        {1, {{0, 0, -15}}},
        {2, {{0, 0, -15}, {12.990f, 0, 7.5f}}},                        // 0, 120
        {3, {{0, 0, -15}, {15, 0, 0}, {0, 0, 15}}},                     // 0, 90, 180
        {4, {{0, 0, -15}, {14.266f, 0, -4.635f}, {8.817f, 0, 12.135f}, {-8.817f, 0, 12.135f}}},  // 0, 72, 144, 216
    };
    for (const DriveCase &c : cases) {
        std::vector<Vec3> layout(c.driveCount), drawn(c.driveCount, Vec3{4, 5, 6});
        LayoutDrivePositions(AtDepth(0, false), layout, drawn, false);
        for (int i = 0; i < c.driveCount; ++i) {
            ExpectNear(layout[i], c.expected[i],
                       std::to_string(c.driveCount) + " drives, drive " + std::to_string(i));
            EXPECT_EQ(drawn[i], (Vec3{4, 5, 6}));
        }
    }
}

TEST(DriveLayout, PlanetaryAnglesAreWholeDegrees)
{
    // 6 drives: 360 * 1 div 7 = 51 degrees, not 51.43.
    std::vector<Vec3> layout(6), drawn(6);
    LayoutDrivePositions(AtDepth(0, false), layout, drawn, false);
    ExpectNear(layout[1], {11.657f, 0, -9.440f}, "51 degrees");
}

TEST(DriveLayout, MatrixColumnGoesDownFromTheOriginAndResetStartsAtTheOrigin)
{
    std::vector<Vec3> layout(3), drawn(3, Vec3{4, 5, 6});
    LayoutDrivePositions(AtDepth(4, true), layout, drawn, true);
    for (int i = 0; i < 3; ++i) {
        ExpectNear(layout[i], {0, -6.67f * i, 0}, "drive " + std::to_string(i));
        EXPECT_EQ(drawn[i], (Vec3{}));
    }
}

}  // namespace
