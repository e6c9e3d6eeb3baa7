#include "platform/dirsearch.h"

#include <gtest/gtest.h>
#include <cerrno>

namespace {

time_t Local(int year, int month, int day, int hour, int minute, int second)
{
    struct tm t {};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;
    return mktime(&t);
}

TEST(DosTime, PacksLocalTimeAndClampsToTheRepresentableYears)
{
    struct Case {
        time_t time;
        uint32_t packed;
    } cases[] = {
        {Local(2024, 3, 7, 9, 5, 31), (44u << 25) | (3u << 21) | (7u << 16) | (9u << 11) | (5u << 5) | 15u},
        {Local(1980, 1, 1, 0, 0, 0), (1u << 21) | (1u << 16)},
        {Local(1970, 6, 1, 12, 0, 0), (1u << 21) | (1u << 16)},
        {Local(2107, 12, 31, 23, 59, 58), (127u << 25) | (12u << 21) | (31u << 16) | (23u << 11) | (59u << 5) | 29u},
        {Local(2200, 1, 1, 0, 0, 0), (127u << 25) | (12u << 21) | (31u << 16) | (23u << 11) | (59u << 5) | 29u},
    };
    for (const Case &c : cases)
        EXPECT_EQ(platform::PackDosTime(c.time), c.packed) << c.time;
}

TEST(DirectorySearch, TellsDriveNotReadyApartFromOtherFailures)
{
    for (int err : {ENOMEDIUM, ENOTCONN, EIO, ESTALE, EHOSTDOWN, ENODEV})
        EXPECT_TRUE(platform::IsNotReadyError(err)) << err;
    for (int err : {ENOENT, EACCES, ENOTDIR, ELOOP})
        EXPECT_FALSE(platform::IsNotReadyError(err)) << err;
    EXPECT_EQ(platform::SearchDirectory("/nonexistent-orvanto/", "/").status, platform::SearchStatus::Failed);
}

}  // namespace
