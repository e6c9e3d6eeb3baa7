#include "view3d/scene_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

TEST(Easing, EachStepCoversOneSixteenthToOneTwentyThirdOfTheWay)
{
    const Vec3 from{0, 10, -40}, to{23, -13, 6};
    for (int r = 0; r <= 7; ++r) {
        Vec3 next = EasedTowards(from, to, r);
        Vec3 before = to - from, after = to - next;
        for (auto [b, a] : {std::pair{before.x, after.x}, {before.y, after.y}, {before.z, after.z}})
            EXPECT_NEAR(a, b * (1 - 1.0f / (16 + r)), 1e-4f) << "r " << r;
    }
}

TEST(Easing, DiceRollsEveryValueFromZeroToSeven)
{
    EasingDice dice;
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        int r = dice.Roll();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 7);
        seen.insert(r);
    }
    EXPECT_EQ(seen.size(), 8u);
}

struct VisibilityCase {
    bool matrix;
    Vec3 remaining, fromCamera;
    bool visible;
};

TEST(LabelVisibility, NearItsPlaceAndInsideTheCameraBox)
{
    const VisibilityCase cases[] = {
        {true, {0, 0, 0}, {0, 0, -25}, true},
        {true, {10, -10, 10}, {0, 0, -25}, true},       // levelGap / 2 on every axis
        {true, {10.01f, 0, 0}, {0, 0, -25}, false},     // still flying
        {true, {0, 0, -10.01f}, {0, 0, -25}, false},
        {true, {0, 0, 0}, {50, -35, 75}, true},         // Matrix box edges
        {true, {0, 0, 0}, {50.01f, 0, 0}, false},
        {true, {0, 0, 0}, {0, 35.01f, 0}, false},
        {true, {0, 0, 0}, {0, 0, -75.01f}, false},
        {false, {0, 0, 0}, {100, -100, 100}, true},     // Planetary box edges
        {false, {0, 0, 0}, {60, 60, 0}, true},
        {false, {0, 0, 0}, {0, 0, 100.01f}, false},
        {false, {0, 10.01f, 0}, {0, 0, 0}, false},
    };
    for (const VisibilityCase &c : cases)
        EXPECT_EQ(LabelsVisible(c.matrix, c.remaining, c.fromCamera, 20), c.visible)
            << (c.matrix ? "matrix" : "planetary") << " remaining " << c.remaining.x << "," << c.remaining.y << ","
            << c.remaining.z << " from camera " << c.fromCamera.x << "," << c.fromCamera.y << ","
            << c.fromCamera.z;
}

TEST(Settling, CurrentObjectArrivesWithinLevelGapOverOnePointFive)
{
    const Vec3 place{5, -5, -20};
    EXPECT_TRUE(ObjectSettled(place, place, 20));
    EXPECT_TRUE(ObjectSettled(place, place + Vec3{13.3f, -13.3f, 13.3f}, 20));
    EXPECT_FALSE(ObjectSettled(place, place + Vec3{0, 0, 13.4f}, 20));
    EXPECT_FALSE(ObjectSettled(place, place + Vec3{-13.4f, 0, 0}, 20));
}

TEST(EntryColours, CurrentMarkedAndBoth)
{
    EXPECT_EQ(EntryColour(false, false), (Rgba{1, 1, 1, 1}));
    EXPECT_EQ(EntryColour(true, false), (Rgba{1, 1, 0.15f, 1}));
    EXPECT_EQ(EntryColour(false, true), (Rgba{0.5f, 0.5f, 1, 1}));
    EXPECT_EQ(EntryColour(true, true), (Rgba{0.5f, 1, 0.5f, 1}));
}

TEST(PickColours, EightBitChannelsGiveBackTheIdentifier)
{
    for (int id : {1, 2, 255, 256, 257, 9999 + 25 + 99, 65535, 65536, 16777215}) {
        Rgba c = PickColour(id);
        int decoded = int(std::lround(c[0] * 255)) + 256 * int(std::lround(c[1] * 255)) +
                      65536 * int(std::lround(c[2] * 255));
        EXPECT_EQ(decoded, id);
        EXPECT_EQ(c[3], 1.0f);
    }
}

}  // namespace
