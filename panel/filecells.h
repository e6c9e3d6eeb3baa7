#pragma once

#include "model/direntry.h"

#include <cstdint>
#include <string>

// The texts of the file panel's table cells and where the size text goes.

// The size as a decimal number grouped by threes with one space: a space in
// front of the last 3 characters once the text has 4, then, counted on the
// lengthened text, in front of the last 7 once it has 8, of the last 11
// once it has 12, and so on for every 64-bit size: 1234567 -> "1 234 567".
std::string GroupedByThrees(int64_t size);

// "<DIR>" for a directory, the grouped size for a file.
std::string SizeCellText(const DirEntry &entry);

// Left edge of a size text right-aligned by estimate in a cell whose right
// edge is right: a digit counts 7 pixels and a space 4, with 5 to spare.
int SizeTextLeft(int right, const std::string &text);

// "dd.mm.yyyy hh:nn" of the packed last-write time.
std::string DateCellText(uint32_t packedTime);

// The attribute letters in the order read-only, archive, hidden, system,
// each "r", "a", "h", "s" when set and "-" when not.
std::string AttributeCellText(uint32_t attr);
