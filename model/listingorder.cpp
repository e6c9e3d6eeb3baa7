#include "model/listingorder.h"

#include "model/sorting.h"
#include "platform/fileattributes.h"

#include <algorithm>

namespace {

// One entry to be put in order: a number or two that decide most
// comparisons without leaving the array being sorted, and where those are
// equal, the entry's slot among the keys of its kind, for the comparison of
// its whole keys.
struct SortItem {
    uint64_t first = 0, second = 0;
    int slot = 0;
};

// Puts the first `keep` of items in order by less and drops the others: a
// selection of the first ones, then a sort of only those.
template <class Less> void KeepFirst(std::vector<SortItem> &items, size_t keep, Less less)
{
    if (items.size() > keep) {
        std::nth_element(items.begin(), items.begin() + std::ptrdiff_t(keep), items.end(), less);
        items.resize(keep);
    }
    std::sort(items.begin(), items.end(), less);
}

// An order by the two numbers, then by wholeLess of the entries.
template <class WholeLess> auto ByNumbersThen(WholeLess wholeLess)
{
    return [wholeLess](const SortItem &a, const SortItem &b) {
        if (a.first != b.first)
            return a.first < b.first;
        if (a.second != b.second)
            return a.second < b.second;
        return wholeLess(a.slot, b.slot);
    };
}

// The numbers that stand for a file under the key: the whole size or time
// and then the name's prefix; or the prefix of the name or extension alone,
// since a prefix decides only where it differs and nothing may follow it.
// An extension of at most seven bytes is whole in its prefix (the eighth
// byte 0, which no longer key has), so there the name's prefix follows.
SortItem FileItem(const PreparedEntry &entry, int sortKey, int slot)
{
    switch (sortKey) {
    case SortBySize:
        return {uint64_t(entry.found->size) ^ (uint64_t(1) << 63), entry.namePrefix, slot};
    case SortByTime:
        return {entry.found->time, entry.namePrefix, slot};
    case SortByExtension:
        return {entry.extensionPrefix, entry.extensionKey.size() < 8 ? entry.namePrefix : 0, slot};
    default:
        return {entry.namePrefix, 0, slot};
    }
}

// The found entries' indexes in the order of the items.
std::vector<int> Indexes(const std::vector<SortItem> &items, const std::vector<int> &foundIndexes)
{
    std::vector<int> indexes;
    indexes.reserve(items.size());
    for (const SortItem &item : items)
        indexes.push_back(foundIndexes[size_t(item.slot)]);
    return indexes;
}

}  // namespace

ListingOrder OrderForListing(const std::vector<platform::FoundEntry> &found, int sortKey, int capacity)
{
    ListingOrder order;
    size_t room = size_t(std::max(0, capacity));
    size_t first = 0;
    if (!found.empty() && found.front().name == ".." && room > 0) {
        order.directories.push_back(0);
        first = 1;
        --room;
    }
    std::vector<int> directoryIndexes, fileIndexes;
    for (size_t i = first; i < found.size(); ++i)
        (found[i].attr & AttrDirectory ? directoryIndexes : fileIndexes).push_back(int(i));
    order.truncated = directoryIndexes.size() + fileIndexes.size() > room;

    std::vector<std::string> directoryKeys(directoryIndexes.size());
    std::vector<SortItem> directories(directoryIndexes.size());
    for (size_t slot = 0; slot < directoryIndexes.size(); ++slot) {
        directoryKeys[slot] = AsciiUpperKey(found[size_t(directoryIndexes[slot])].name);
        directories[slot] = {KeyPrefix(directoryKeys[slot]), 0, int(slot)};
    }
    KeepFirst(directories, std::min(room, directories.size()), ByNumbersThen([&](int a, int b) {
                  int upper = directoryKeys[size_t(a)].compare(directoryKeys[size_t(b)]);
                  return upper != 0 ? upper < 0
                                    : found[size_t(directoryIndexes[size_t(a)])].name <
                                          found[size_t(directoryIndexes[size_t(b)])].name;
              }));
    const std::vector<int> directoryOrder = Indexes(directories, directoryIndexes);
    order.directories.insert(order.directories.end(), directoryOrder.begin(), directoryOrder.end());

    std::vector<PreparedEntry> prepared(fileIndexes.size());
    std::vector<SortItem> files(fileIndexes.size());
    for (size_t slot = 0; slot < fileIndexes.size(); ++slot) {
        prepared[slot] = PrepareEntry(found[size_t(fileIndexes[slot])], sortKey);
        files[slot] = FileItem(prepared[slot], sortKey, int(slot));
    }
    KeepFirst(files, std::min(room - directories.size(), files.size()), ByNumbersThen([&](int a, int b) {
                  return EntryLess(sortKey, prepared[size_t(a)], prepared[size_t(b)]);
              }));
    order.files = Indexes(files, fileIndexes);
    return order;
}
