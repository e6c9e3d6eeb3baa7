// The log's clock: the local time of day, in the zone the environment sets,
// to the millisecond.
#include "platform/localclock.h"

#include <QTime>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// Milliseconds from a to b around the clock, in (-12 h, 12 h].
int MillisecondsApart(const QTime &a, const QTime &b)
{
    constexpr int Day = 24 * 3600 * 1000;
    int apart = a.msecsTo(b) % Day;
    if (apart > Day / 2)
        apart -= Day;
    if (apart <= -Day / 2)
        apart += Day;
    return apart;
}

TEST(LocalClock, TellsTheTimeOfDayInTheZoneOfTheEnvironment)
{
    const QByteArray saved = qgetenv("TZ");
    for (const char *zone : {"UTC0", "IST-5:30", "NST3:30"}) {
        qputenv("TZ", zone);
        tzset();
        LocalClock clock;  // a new clock looks the zone up at its first reading
        const QTime before = QTime::currentTime();
        const QTime told = clock.Now();
        const QTime after = QTime::currentTime();
        EXPECT_GE(MillisecondsApart(before, told), 0) << zone;
        EXPECT_GE(MillisecondsApart(told, after), 0) << zone;
        EXPECT_LE(MillisecondsApart(before, after), 1000) << zone;
    }
    if (saved.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", saved);
    tzset();
}

}  // namespace
