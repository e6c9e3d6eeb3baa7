#include "model/marking.h"

#include "model/listing.h"
#include "model/markmask.h"

namespace {

void SetMark(ListingModel &listing, DirEntry &entry, bool marked)
{
    if (entry.marked == marked || entry.IsParent())
        return;
    entry.marked = marked;
    int sign = marked ? 1 : -1;
    listing.markedCount += sign;
    listing.markedSize += sign * ByteTotal(entry.size);
}

template <typename Rule>
void MarkEach(ListingModel &listing, Rule rule)
{
    for (int i = 0; i < listing.count; ++i) {
        DirEntry &entry = *listing.items[size_t(i)];
        SetMark(listing, entry, rule(entry));
    }
}

}  // namespace

void ToggleMark(ListingModel &listing, int index)
{
    if (index < 0 || index >= listing.count)
        return;
    DirEntry &entry = *listing.items[size_t(index)];
    SetMark(listing, entry, !entry.marked);
}

void MarkGroup(ListingModel &listing, const std::string &mask)
{
    MarkEach(listing, [&](const DirEntry &e) { return e.marked || MatchesMarkMask(e.name, mask); });
}

void UnmarkGroup(ListingModel &listing, const std::string &mask)
{
    MarkEach(listing, [&](const DirEntry &e) { return e.marked && !MatchesMarkMask(e.name, mask); });
}

void InvertMarks(ListingModel &listing)
{
    MarkEach(listing, [](const DirEntry &e) { return !e.marked; });
}
