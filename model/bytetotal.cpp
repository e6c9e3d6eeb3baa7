#include "model/bytetotal.h"

#include <algorithm>

std::string DecimalText(ByteTotal value)
{
    bool negative = value < 0;
    unsigned __int128 magnitude = negative ? -(unsigned __int128)value : (unsigned __int128)value;
    std::string digits;
    do {
        digits += char('0' + int(magnitude % 10));
        magnitude /= 10;
    } while (magnitude);
    if (negative)
        digits += '-';
    std::reverse(digits.begin(), digits.end());
    return digits;
}
