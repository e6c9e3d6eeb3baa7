#include "view3d/labels.h"

#include <gtest/gtest.h>

namespace {

uint32_t PackedTime(int year, int month, int day, int hour, int minute, int second)
{
    uint32_t date = uint32_t(year - 1980) << 9 | uint32_t(month) << 5 | uint32_t(day);
    uint32_t clock = uint32_t(hour) << 11 | uint32_t(minute) << 5 | uint32_t(second / 2);
    return date << 16 | clock;
}

TEST(SizeLabel, GroupsThreeDigitsFromTheRightWithTwoBlanks)
{
    const std::pair<int64_t, const char *> cases[] = {
        {0, "0"},
        {7, "7"},
        {123, "  123"},
        {1234, "1  234"},
        {123456, "  123  456"},
        {5000000000LL, "5  000  000  000"},  // beyond 32 bits
        {-12, "  -12"},  // three characters with the sign
        {-123, "-  123"},
        {-12345, "  -12  345"},
    };
    for (const auto &[size, expected] : cases)
        EXPECT_EQ(GroupedSize(size), expected) << size;
}

TEST(DateLabel, WritesDayMonthYearHoursMinutes)
{
    EXPECT_EQ(DateLabel(PackedTime(2024, 3, 7, 9, 5, 0)), "07.03.2024 - 09:05");
    EXPECT_EQ(DateLabel(PackedTime(1980, 1, 1, 0, 0, 0)), "01.01.1980 - 00:00");
    EXPECT_EQ(DateLabel(PackedTime(2107, 12, 31, 23, 59, 58)), "31.12.2107 - 23:59");
    EXPECT_EQ(DateLabel(PackedTime(2024, 2, 29, 12, 30, 10)), "29.02.2024 - 12:30");
}

TEST(DateLabel, TimeThatIsNoDateShowsThePlaceholder)
{
    const uint32_t invalid[] = {
        0,                                    // day 0, month 0
        PackedTime(2024, 0, 7, 9, 5, 0),      // month 0
        PackedTime(2024, 13, 7, 9, 5, 0),     // month 13
        PackedTime(2023, 2, 29, 9, 5, 0),     // not a leap year
        PackedTime(2024, 4, 31, 9, 5, 0),     // April has 30 days
        PackedTime(2024, 3, 7, 24, 5, 0),     // hour 24
        PackedTime(2024, 3, 7, 9, 60, 0),     // minute 60
        PackedTime(2024, 3, 7, 9, 5, 0) | 30, // seconds 60
    };
    for (uint32_t t : invalid)
        EXPECT_EQ(DateLabel(t), UnknownDateLabel) << std::hex << t;
}

TEST(NameLabels, DirectoriesAreBracketed)
{
    auto entry = [](const char *name, uint32_t attr) {
        DirEntry e;
        e.name = name;
        e.attr = attr;
        return e;
    };
    DirEntry dir = entry("src", AttrDirectory), parent = entry("..", AttrDirectory), file = entry("a b.txt", 0);
    EXPECT_EQ(EntryNameLabel(dir), "[src]");
    EXPECT_EQ(EntryNameLabel(parent), "[..]");
    EXPECT_EQ(EntryNameLabel(file), "a b.txt");
    EXPECT_EQ(DriveVolumeLine("DATA"), " ( DATA )");
    EXPECT_EQ(DriveVolumeLine(""), " (  )");
}

TEST(AttributeLabels, LetterWhenTheBitIsSetDashOtherwise)
{
    auto column = [](uint32_t attr) {
        std::string letters;
        for (const AttributeRow &row : AttributeRows)
            letters += AttributeText(row, attr);
        return letters;
    };
    EXPECT_EQ(column(0), "----");
    EXPECT_EQ(column(AttrDirectory), "----");
    EXPECT_EQ(column(AttrReadOnly | AttrArchive | AttrHidden | AttrSystem), "RAHS");
    EXPECT_EQ(column(AttrHidden | AttrArchive), "-AH-");
    EXPECT_GT(AttributeRows[0].height, AttributeRows[3].height);
}

}  // namespace
