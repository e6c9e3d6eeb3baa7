#pragma once

#include <string>

// A sum of file sizes. Each size fits in 63 bits and a listing holds at
// most 9999 entries, so 128 bits hold any total exactly: it never wraps and
// never goes negative, and subtracting a size again always gives back the
// total from before.
using ByteTotal = __int128;

// The decimal text of a non-negative or negative total.
std::string DecimalText(ByteTotal value);
