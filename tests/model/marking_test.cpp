// The mark mask, the group commands and the marked totals.
#include "model/entrytexts.h"
#include "model/listing.h"
#include "model/marking.h"
#include "model/markmask.h"
#include "tests/model/listing_host_fake.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>
#include <limits>
#include <sys/vfs.h>
#include <linux/magic.h>

namespace {

TEST(MarkMask, MatchesTheBareExtensionUpperCased)
{
    struct Case {
        const char *name;
        const char *mask;
        bool matches;
    } cases[] = {
        {"a.txt", "txt", true},
        {"B.Txt", "txt", true},
        {"c.tar.TXT", "txt", true},
        {"a.txt", "TXT", true},
        {"archive.txt.gz", "txt", false},
        {"txt", "txt", false},            // no dot, no extension
        {".txt", "txt", true},            // only a leading dot: the rest is the extension
        {"a.txt", "*.txt", false},        // no wildcard but "*" alone
        {"a.txt", ".txt", false},         // the mask has no dot
        {"a.txt", "*.*", false},
        {"a.", "*.*", false},
        {"a.txt", "t*", false},
        {"a.txt", "?xt", false},
        {"a.txt", "*", true},
        {"..", "*", true},                // matching leaves ".." to the marking
        {"noext", "*", true},
        {"ending.", "", true},            // an empty mask matches an empty extension
        {"noext", "", false},
        {"a.txt", "", false},
        {"fotka.ŽLTÁ", "žltá", true},     // upper-casing beyond ASCII
        {"x.ß", "ß", true},
        {"x.\xff\xfe", "\xff\xfe", true}, // bytes that are no UTF-8 compare as they are
        {"x.\xff", "\xfe", false},
        {"x.\xe4", "\xc4", false},        // Latin-1 bytes are not upper-cased
        {"x.a\xff", "A\xff", true},       // the valid part still is
    };
    for (const Case &c : cases)
        EXPECT_EQ(MatchesMarkMask(c.name, c.mask), c.matches) << "'" << c.name << "' against '" << c.mask << "'";
}

struct Marking : ::testing::Test {
    void Read()
    {
        ASSERT_TRUE(listing.ReadDirectory(dir.Path()));
    }
    std::vector<std::string> Marked() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < listing.count; ++i)
            if (listing.items[size_t(i)]->marked)
                names.push_back(listing.items[size_t(i)]->name);
        return names;
    }
    // The totals must always be the count and size sum of the marks.
    void ExpectTotalsMatchMarks() const
    {
        int count = 0;
        ByteTotal size = 0;
        for (int i = 0; i < listing.count; ++i) {
            if (listing.items[size_t(i)]->marked) {
                ++count;
                size += listing.items[size_t(i)]->size;
            }
        }
        EXPECT_EQ(listing.markedCount, count);
        EXPECT_TRUE(listing.markedSize == size) << DecimalText(listing.markedSize) << " != " << DecimalText(size);
    }

    FakeListingHost host;
    ListingModel listing{host};
    ScratchDir dir;
};

TEST_F(Marking, GroupCommandsFollowTheMaskAndKeepTheTotals)
{
    dir.AddDir("docs.txt");
    dir.AddFile("a.txt", 100);
    dir.AddFile("B.Txt", 20);
    dir.AddFile("c.gz", 3);
    Read();
    using Names = std::vector<std::string>;

    MarkGroup(listing, "*.*");  // the initial mask matches nothing
    EXPECT_EQ(Marked(), Names{});
    MarkGroup(listing, "txt");  // directories match alike
    EXPECT_EQ(Marked(), (Names{"docs.txt", "a.txt", "B.Txt"}));
    ExpectTotalsMatchMarks();
    MarkGroup(listing, "TXT");  // never twice
    EXPECT_EQ(listing.markedCount, 3);
    ExpectTotalsMatchMarks();
    UnmarkGroup(listing, "txt");
    EXPECT_EQ(Marked(), Names{});
    EXPECT_TRUE(listing.markedSize == 0);

    MarkGroup(listing, "*");
    EXPECT_EQ(Marked(), (Names{"docs.txt", "a.txt", "B.Txt", "c.gz"}));  // all but ".."
    ExpectTotalsMatchMarks();
    UnmarkGroup(listing, "gz");
    InvertMarks(listing);
    EXPECT_EQ(Marked(), Names{"c.gz"});
    ExpectTotalsMatchMarks();
    InvertMarks(listing);
    EXPECT_EQ(Marked(), (Names{"docs.txt", "a.txt", "B.Txt"}));
    ExpectTotalsMatchMarks();
    UnmarkGroup(listing, "*");
    EXPECT_EQ(listing.markedCount, 0);
    EXPECT_TRUE(listing.markedSize == 0);
}

TEST_F(Marking, ToggleLeavesTheParentAndIndexesOutsideTheListingAlone)
{
    dir.AddFile("f", 7);
    Read();
    ASSERT_EQ(listing.items[0]->name, "..");
    ToggleMark(listing, 0);
    ToggleMark(listing, -1);
    ToggleMark(listing, listing.count);
    EXPECT_EQ(listing.markedCount, 0);
    ToggleMark(listing, 1);
    EXPECT_EQ(Marked(), std::vector<std::string>{"f"});
    EXPECT_TRUE(listing.markedSize == 7);
    ToggleMark(listing, 1);
    EXPECT_EQ(listing.markedCount, 0);
    EXPECT_TRUE(listing.markedSize == 0);
}

// Two sparse files of the largest size a file can have: their sum does not
// fit in 64 bits, and neither total may wrap or go negative.
TEST(MarkedTotals, HoldTwoFilesOfTheLargestSizeExactly)
{
    struct statfs fs {};
    ASSERT_EQ(statfs("/dev/shm", &fs), 0);
    if (fs.f_type != TMPFS_MAGIC)
        GTEST_SKIP() << "/dev/shm is no tmpfs";
    ScratchDir dir("/dev/shm");
    const long long largest = std::numeric_limits<long long>::max();
    dir.AddFile("huge1", largest);
    dir.AddFile("huge2", largest);
    FakeListingHost host;
    ListingModel listing{host};
    ASSERT_TRUE(listing.ReadDirectory(dir.Path()));
    const ByteTotal both = 2 * ByteTotal(largest);
    EXPECT_EQ(DecimalText(listing.totalSize), DecimalText(both));
    MarkGroup(listing, "*");
    EXPECT_EQ(DecimalText(listing.markedSize), "18446744073709551614");
    ToggleMark(listing, 1);
    EXPECT_EQ(DecimalText(listing.markedSize), "9223372036854775807");
    ToggleMark(listing, 1);
    ListingCounts counts{listing.count, listing.dirCount, listing.markedCount, listing.totalSize,
                         listing.markedSize, true};
    EXPECT_EQ(SelectionSummary(counts).toStdString(),
              "18014398509481983 kB z 18014398509481983 kB v 2 z 2 označených položiek (0 adr, 2 súb)");
}

}  // namespace
