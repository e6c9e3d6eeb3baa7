// Marking one entry, the one at the table's selected row.
#include "panel/fmmanazer.h"

// ".." is never marked; the totals move with the mark.
void TFmManazer::ToggleMark()
{
    int row = GridRow();
    if (row < 0 || row >= count)
        return;
    DirEntry &entry = *items[size_t(row)];
    if (entry.IsParent())
        return;
    entry.marked = !entry.marked;
    int sign = entry.marked ? 1 : -1;
    markedCount += sign;
    markedSize += sign * entry.size;
}
