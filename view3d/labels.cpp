#include "view3d/labels.h"


std::string GroupedSize(int64_t size)
{
    std::string digits = std::to_string(size);
    std::string reversed;
    int copied = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        reversed += *it;
        if (++copied % 3 == 0)
            reversed += "  ";
    }
    return {reversed.rbegin(), reversed.rend()};
}

std::string DateLabel(uint32_t packedTime) { return PackedDateText(packedTime, " - "); }

std::string DriveVolumeLine(const std::string &volume)
{
    return " ( " + volume + " )";
}

std::string AttributeText(const AttributeRow &row, uint32_t attr)
{
    return std::string(1, attr & row.bit ? row.letter : '-');
}
