#include "panel/filecells.h"

#include "model/entrytexts.h"

#include <algorithm>

std::string GroupedByThrees(int64_t size)
{
    std::string text = std::to_string(size);
    for (size_t last = 3; text.size() >= last + 1; last += 4)
        text.insert(text.size() - last, 1, ' ');
    return text;
}

std::string SizeCellText(const DirEntry &entry)
{
    return entry.IsDirectory() ? std::string("<DIR>") : GroupedByThrees(entry.size);
}

int SizeTextLeft(int right, const std::string &text)
{
    int spaces = int(std::count(text.begin(), text.end(), ' '));
    return right - 7 * int(text.size()) - 5 + 3 * spaces;
}

std::string DateCellText(uint32_t packedTime) { return PackedDateText(packedTime, " "); }

std::string AttributeCellText(uint32_t attr)
{
    const struct {
        uint32_t bit;
        char letter;
    } order[] = {{AttrReadOnly, 'r'}, {AttrArchive, 'a'}, {AttrHidden, 'h'}, {AttrSystem, 's'}};
    std::string text;
    for (const auto &a : order)
        text += attr & a.bit ? a.letter : '-';
    return text;
}
