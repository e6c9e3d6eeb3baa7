#pragma once

#include "model/direntry.h"
#include "model/entrytexts.h"

#include <array>
#include <cstdint>
#include <string>

// The texts of the scene's labels. Names stay the bytes the file system
// gave; the numeric labels are plain ASCII.

// Shown for a packed time that is no valid date and time.
inline constexpr const char *UnknownDateLabel = "??.??.???? - ??:??";

// The size as a signed decimal with two blanks before every group of three
// digits counted from the right, also in front of a leading full group:
// 123 -> "  123", 1234 -> "1  234". A minus sign counts as a digit.
std::string GroupedSize(int64_t size);

// The date label: "dd.mm.yyyy - hh:nn", or UnknownDateLabel.
std::string DateLabel(uint32_t packedTime);

// The second line under a drive: " ( " + volume + " )".
std::string DriveVolumeLine(const std::string &volume);

// One letter of the attribute column beside an entry, at height h.
struct AttributeRow {
    float height;
    char letter;  // shown when the bit is set, "-" otherwise
    uint32_t bit;
};
inline constexpr std::array<AttributeRow, 4> AttributeRows{{
    {0.65f, 'R', AttrReadOnly},
    {0.15f, 'A', AttrArchive},
    {-0.35f, 'H', AttrHidden},
    {-0.85f, 'S', AttrSystem},
}};
std::string AttributeText(const AttributeRow &row, uint32_t attr);
