#include "model/entrytexts.h"

#include <gtest/gtest.h>

namespace {

struct SummaryCase {
    ListingCounts counts;
    const char *expected;
};

TEST(SelectionSummary, LeavesParentOutOfItemsAndDirectories)
{
    const SummaryCase cases[] = {
        {{.count = 1, .dirCount = 1, .startsWithParent = true},
         "0 kB z 0 kB v 0 z 0 označených položiek (0 adr, 0 súb)"},
        {{.count = 15, .dirCount = 5, .markedCount = 3, .totalSize = 512000, .markedSize = 2048,
          .startsWithParent = true},
         "2 kB z 500 kB v 3 z 14 označených položiek (4 adr, 10 súb)"},
        // The root of a drive lists no "..".
        {{.count = 14, .dirCount = 4, .markedCount = 1, .totalSize = 512000, .markedSize = 1023},
         "0 kB z 500 kB v 1 z 14 označených položiek (4 adr, 10 súb)"},
        // Sizes beyond 32 bits.
        {{.count = 2, .dirCount = 0, .markedCount = 2, .totalSize = 6LL << 30, .markedSize = 5LL << 30},
         "5242880 kB z 6291456 kB v 2 z 2 označených položiek (0 adr, 2 súb)"},
    };
    for (const SummaryCase &c : cases)
        EXPECT_EQ(SelectionSummary(c.counts), QString::fromUtf8(c.expected));
}

}  // namespace
