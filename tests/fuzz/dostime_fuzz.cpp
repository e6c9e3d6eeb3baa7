// Modification times as file systems hand them over: any 64-bit time packs
// into a valid DOS date and time, the same through the packer as through
// the C library.
#include "fuzz_input.h"
#include "platform/dostime.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static platform::DosTimePacker packer;
    for (size_t at = 0; at + sizeof(time_t) <= size; at += sizeof(time_t)) {
        time_t t;
        std::memcpy(&t, data + at, sizeof t);
        const uint32_t packed = platform::PackDosTime(t);
        FUZZ_CHECK(packer.Pack(t) == packed);
        const unsigned month = (packed >> 21) & 15, day = (packed >> 16) & 31;
        const unsigned hour = (packed >> 11) & 31, minute = (packed >> 5) & 63, halfSecond = packed & 31;
        FUZZ_CHECK(month >= 1 && month <= 12 && day >= 1 && day <= 31);
        FUZZ_CHECK(hour < 24 && minute < 60 && halfSecond < 30);
    }
    return 0;
}
