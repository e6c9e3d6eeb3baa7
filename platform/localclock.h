#pragma once

#include <QTime>
#include <ctime>

// The local time of day for stamping many lines a second: the time zone is
// consulted once per second of the system clock (a look-up reads the zone
// settings again), the milliseconds come from the clock itself.
class LocalClock {
public:
    QTime Now();

private:
    time_t second_ = -1;
    QTime atSecond_;
};
