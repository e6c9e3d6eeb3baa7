#include "view3d/selection_moves.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

struct MoveCase {
    Arrow arrow;
    int from;
    int to;
};

class ThirtyEntries : public ::testing::TestWithParam<MoveCase> {};

// Rows of 11 (matrixLastColumn 10) over 30 entries.
TEST_P(ThirtyEntries, ArrowMovesByOneOrByARowWithinTheListing)
{
    const MoveCase &c = GetParam();
    EXPECT_EQ(MoveInListing(c.arrow, c.from, 30, 10), c.to);
}

INSTANTIATE_TEST_SUITE_P(Rows, ThirtyEntries,
                         ::testing::Values(MoveCase{Arrow::Down, 18, 29}, MoveCase{Arrow::Down, 19, 19},
                                           MoveCase{Arrow::Down, 0, 11}, MoveCase{Arrow::Up, 10, 10},
                                           MoveCase{Arrow::Up, 11, 0}, MoveCase{Arrow::Up, 29, 18},
                                           MoveCase{Arrow::Left, 0, 0}, MoveCase{Arrow::Left, 5, 4},
                                           MoveCase{Arrow::Right, 29, 29}, MoveCase{Arrow::Right, 28, 29}));

TEST(ListingMoves, EmptyAndSingleListingsAllowNoMove)
{
    for (int count : {0, 1}) {
        ArrowMoves moves = ListingMoves(0, count, 10);
        EXPECT_FALSE(moves.left || moves.right || moves.up || moves.down) << count;
    }
}

TEST(DriveMoves, OnlyTheArrowsAlongTheArrangementCount)
{
    // Matrix: a column of drives
    EXPECT_EQ(MoveAmongDrives(Arrow::Down, 0, 3, true), 1);
    EXPECT_EQ(MoveAmongDrives(Arrow::Down, 2, 3, true), 2);
    EXPECT_EQ(MoveAmongDrives(Arrow::Up, 1, 3, true), 0);
    EXPECT_EQ(MoveAmongDrives(Arrow::Up, 0, 3, true), 0);
    EXPECT_EQ(MoveAmongDrives(Arrow::Right, 0, 3, true), 0);
    EXPECT_EQ(MoveAmongDrives(Arrow::Left, 1, 3, true), 1);
    // Planetary: a circle of drives
    EXPECT_EQ(MoveAmongDrives(Arrow::Right, 0, 3, false), 1);
    EXPECT_EQ(MoveAmongDrives(Arrow::Right, 2, 3, false), 2);
    EXPECT_EQ(MoveAmongDrives(Arrow::Left, 1, 3, false), 0);
    EXPECT_EQ(MoveAmongDrives(Arrow::Down, 0, 3, false), 0);
    EXPECT_EQ(MoveAmongDrives(Arrow::Up, 1, 3, false), 1);
}

class Names {
public:
    explicit Names(std::initializer_list<const char *> names)
    {
        for (const char *name : names) {
            records_.push_back(std::make_unique<DirEntry>());
            records_.back()->name = name;
            pointers_.push_back(records_.back().get());
        }
    }
    std::span<const DirEntry *const> Entries() const { return pointers_; }

private:
    std::vector<std::unique_ptr<DirEntry>> records_;
    std::vector<DirEntry *> pointers_;
};

TEST(LetterJump, RepeatedPressesVisitTheMatchingEntriesInTurn)
{
    Names names{"..", "apple", "Bravo", "avocado", "cherry", "Ant"};
    int current = 0;
    std::vector<int> visited;
    for (int press = 0; press < 4; ++press) {
        current = LetterJump(names.Entries(), current, 'A');
        visited.push_back(current);
    }
    EXPECT_EQ(visited, (std::vector<int>{1, 3, 5, 1}));
}

TEST(LetterJump, NoMatchAndOnlyTheCurrentEntry)
{
    Names names{"..", "only", "x.txt"};
    EXPECT_EQ(LetterJump(names.Entries(), 0, 'Z'), -1);
    EXPECT_EQ(LetterJump(names.Entries(), 1, 'O'), 1);
    EXPECT_EQ(LetterJump({}, 0, 'A'), -1);
}

TEST(LetterJump, DigitsAndUpperCasingByLetterRules)
{
    Names names{"..", "2024.txt", "ľudia", "Ľavý", "\xff-broken", "élan"};
    EXPECT_EQ(LetterJump(names.Entries(), 0, '2'), 1);
    // letters with diacritics are not the plain letter
    EXPECT_EQ(LetterJump(names.Entries(), 0, 'L'), -1);
    EXPECT_EQ(LetterJump(names.Entries(), 0, 'E'), -1);
}

}  // namespace
