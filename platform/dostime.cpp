#include "platform/dostime.h"

#include <algorithm>
#include <chrono>

namespace platform {

namespace {

constexpr int64_t SecondsPerDay = 86400;

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

// Times this far from 1970 (about 30,000 years) pack as the end they lie
// beyond, as every time outside 1980-2107 does. A file system keeps any
// 64-bit time; held to this range, the arithmetic of days and zone offsets
// cannot overflow, and the C library can convert the time.
constexpr int64_t FarthestTime = int64_t(1) << 40;

time_t Clamped(time_t t) { return time_t(std::clamp<int64_t>(int64_t(t), -FarthestTime, FarthestTime)); }

uint32_t PackFields(const struct tm &local)
{
    int year = local.tm_year + 1900;
    if (year < 1980)
        return (0u << 25) | (1u << 21) | (1u << 16);  // 1 January 1980, 00:00:00
    if (year > 2107)
        return (127u << 25) | (12u << 21) | (31u << 16) | (23u << 11) | (59u << 5) | 29u;
    uint32_t date = uint32_t(year - 1980) << 9 | uint32_t(local.tm_mon + 1) << 5 | uint32_t(local.tm_mday);
    uint32_t clock = uint32_t(local.tm_hour) << 11 | uint32_t(local.tm_min) << 5 | uint32_t(local.tm_sec / 2);
    return date << 16 | clock;
}

// The calendar fields of t shifted by offset seconds, worked out without
// the C library.
struct tm FieldsAt(time_t t, long offset)
{
    using namespace std::chrono;
    const int64_t shifted = int64_t(t) + offset;
    const int64_t day = FloorDiv(shifted, SecondsPerDay);
    const int64_t second = shifted - day * SecondsPerDay;
    const year_month_day date{sys_days{days{day}}};
    struct tm fields {};
    fields.tm_year = int(date.year()) - 1900;
    fields.tm_mon = int(unsigned(date.month())) - 1;
    fields.tm_mday = int(unsigned(date.day()));
    fields.tm_hour = int(second / 3600);
    fields.tm_min = int(second / 60 % 60);
    fields.tm_sec = int(second % 60);
    return fields;
}

bool SameFields(const struct tm &a, const struct tm &b)
{
    return a.tm_year == b.tm_year && a.tm_mon == b.tm_mon && a.tm_mday == b.tm_mday && a.tm_hour == b.tm_hour &&
           a.tm_min == b.tm_min && a.tm_sec == b.tm_sec;
}

}  // namespace

uint32_t PackDosTime(time_t t)
{
    t = Clamped(t);
    struct tm local {};
    localtime_r(&t, &local);
    return PackFields(local);
}

uint32_t DosTimePacker::Pack(time_t t)
{
    t = Clamped(t);
    const Day &day = DayOf(t);
    return day.steady ? PackFields(FieldsAt(t, day.offset)) : PackDosTime(t);
}

// The day of t, looked up once in a small table of recent days.
const DosTimePacker::Day &DosTimePacker::DayOf(time_t t)
{
    const int64_t number = FloorDiv(int64_t(t), SecondsPerDay);
    Day &day = days_[size_t(number) % days_.size()];
    if (day.number == number)
        return day;
    day.number = number;
    const time_t ends[2] = {time_t(number * SecondsPerDay), time_t(number * SecondsPerDay + SecondsPerDay - 1)};
    struct tm first {}, last {};
    localtime_r(&ends[0], &first);
    localtime_r(&ends[1], &last);
    day.offset = first.tm_gmtoff;
    day.steady = SameFields(first, FieldsAt(ends[0], day.offset)) && SameFields(last, FieldsAt(ends[1], day.offset));
    return day;
}

}  // namespace platform
