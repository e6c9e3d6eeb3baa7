#include "platform/dirsearch.h"
#include "platform/dostime.h"

#include <gtest/gtest.h>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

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
        // The farthest times a file system can hold (tmpfs keeps them).
        {std::numeric_limits<time_t>::max(), (127u << 25) | (12u << 21) | (31u << 16) | (23u << 11) | (59u << 5) | 29u},
        {std::numeric_limits<time_t>::max() - 86400, (127u << 25) | (12u << 21) | (31u << 16) | (23u << 11) | (59u << 5) | 29u},
        {std::numeric_limits<time_t>::min(), (1u << 21) | (1u << 16)},
        {std::numeric_limits<time_t>::min() + 86400, (1u << 21) | (1u << 16)},
    };
    platform::DosTimePacker packer;
    for (const Case &c : cases) {
        EXPECT_EQ(platform::PackDosTime(c.time), c.packed) << c.time;
        EXPECT_EQ(packer.Pack(c.time), c.packed) << c.time;
    }
}

// Sets TZ for the life of the object, and puts the earlier value back.
class TimeZone {
public:
    explicit TimeZone(const char *zone)
    {
        if (const char *old = std::getenv("TZ"))
            old_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone()
    {
        if (old_)
            setenv("TZ", old_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> old_;
};

// The packer gives what the C library gives in zones with summer time, half-
// and quarter-hour distances, changes at odd minutes and leap seconds, for
// times all through the years it packs and on both sides of every change of
// the clock; the times jump about, so its table of days is refilled often.
TEST(DosTime, ThePackerPacksAsTheCLibraryInEveryZone)
{
    std::vector<const char *> zones = {
        "UTC0",
        "CET-1CEST,M3.5.0,M10.5.0/3",
        "EST5EDT,M3.2.0,M11.1.0",
        "LHST-10:30LHDT-11,M10.1.0,M4.1.0",  // half an hour forward in summer
        "<+0545>-5:45",
        "EET-2EEST,M3.5.5/0:01,M10.5.5/1",  // changes at one minute past midnight
        "<-0317>3:17:11<-0217>,M3.2.0/2:30,M11.1.0/1:15",
    };
    if (access("/usr/share/zoneinfo/right/Europe/London", R_OK) == 0)
        zones.push_back("right/Europe/London");
    for (const char *zone : zones) {
        TimeZone setZone(zone);
        platform::DosTimePacker packer;
        int differences = 0;
        auto check = [&](time_t t) {
            if (packer.Pack(t) != platform::PackDosTime(t) && ++differences <= 5)
                ADD_FAILURE() << zone << ": " << t;
        };
        for (time_t t = 200000000; t < 4400000000; t += 7919 * 13)
            check(t % 2 ? t : 4600000000 - t);
        // Around the hours of every day of two years, where changes fall.
        for (time_t hour = 1700000000 / 3600 * 3600; hour < 1763000000; hour += 900)
            for (time_t t : {hour - 61, hour - 1, hour, hour + 59, hour + 60, hour + 61})
                check(t);
    }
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
