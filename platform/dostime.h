#pragma once

#include <array>
#include <cstdint>
#include <ctime>

namespace platform {

// Packs a time into the DOS date/time word as local time; times before 1980
// or after 2107 clamp to the nearest end.
uint32_t PackDosTime(time_t t);

// Packs many times as PackDosTime does, asking the C library (which
// serialises every local-time conversion of the process behind one lock)
// only twice for each day of times, from one thread: a day whose two ends
// keep one distance from universal time is converted by adding it. A day
// on which the distance changes (the clock is put forward or back), and a
// time zone that counts leap seconds, go through the C library per time.
// Zones do not change their distance and change it back within one day.
// One packer belongs to one thread.
class DosTimePacker {
public:
    uint32_t Pack(time_t t);

private:
    struct Day {
        int64_t number = INT64_MIN;  // days since 1970-01-01 in universal time
        bool steady = false;         // the whole day is offset seconds from universal time
        long offset = 0;
    };
    const Day &DayOf(time_t t);
    std::array<Day, 16> days_{};
};

}  // namespace platform
