// The texts of the file panel's cells and where the size text goes.
#include "panel/filecells.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(FileCells, SizesGroupByThreesOverTheWholeSixtyFourBits)
{
    struct Case {
        int64_t size;
        const char *text;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1 000"},
        {1234567, "1 234 567"},
        {12345678, "12 345 678"},
        {2147483648LL, "2 147 483 648"},  // 2 GiB: no longer the low 32 bits
        {5LL << 30, "5 368 709 120"},
        {1LL << 44, "17 592 186 044 416"},  // 16 TiB
        {std::numeric_limits<int64_t>::max(), "9 223 372 036 854 775 807"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GroupedByThrees(c.size), c.text) << c.size;
}

TEST(FileCells, SizeCellShowsDirectoriesAndIsRightAlignedByEstimate)
{
    DirEntry dir;
    dir.attr = AttrDirectory;
    dir.size = 4096;
    DirEntry file;
    file.size = 1234567;
    EXPECT_EQ(SizeCellText(dir), "<DIR>");
    EXPECT_EQ(SizeCellText(file), "1 234 567");
    EXPECT_EQ(SizeTextLeft(300, "<DIR>"), 300 - 40);
    EXPECT_EQ(SizeTextLeft(300, "999"), 300 - 21 - 5);
    EXPECT_EQ(SizeTextLeft(300, "1 234 567"), 300 - 63 - 5 + 6);  // a space counts 4, a digit 7
}

TEST(FileCells, DateAndAttributeLetters)
{
    const uint32_t date = (uint32_t(2024 - 1980) << 25 | 3u << 21 | 7u << 16) | (9u << 11 | 5u << 5);
    EXPECT_EQ(DateCellText(date), "07.03.2024 09:05");
    EXPECT_EQ(DateCellText(0), "??.??.???? ??:??");  // day and month 0: no date
    struct Case {
        uint32_t attr;
        const char *letters;
    } cases[] = {
        {0, "----"},
        {AttrArchive | AttrHidden, "-ah-"},
        {AttrReadOnly | AttrArchive | AttrHidden | AttrSystem, "rahs"},
        {AttrSystem | AttrDirectory, "---s"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AttributeCellText(c.attr), c.letters) << c.attr;
}

}  // namespace
