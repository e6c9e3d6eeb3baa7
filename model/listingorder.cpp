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

bool NumbersLess(const SortItem &a, const SortItem &b)
{
    return a.first != b.first ? a.first < b.first : a.second < b.second;
}

// The first `keep` of items in order, as the slots they stand for. The
// items are first cut by their numbers alone to those before or tied with
// the keep-th; only those get their whole keys (keyOf(slot)), which
// wholeLess compares where the numbers tie. So a directory far bigger than
// the listing builds keys for little more than the listing holds.
template <class KeyOf, class WholeLess>
std::vector<int> KeepFirst(std::vector<SortItem> items, size_t keep, KeyOf keyOf, WholeLess wholeLess)
{
    if (items.size() > keep) {
        if (keep == 0)
            return {};
        std::nth_element(items.begin(), items.begin() + std::ptrdiff_t(keep - 1), items.end(), NumbersLess);
        const SortItem edge = items[keep - 1];
        items.erase(std::partition(items.begin(), items.end(),
                                   [&](const SortItem &item) { return !NumbersLess(edge, item); }),
                    items.end());
    }
    std::vector<int> slots;
    std::vector<decltype(keyOf(0))> keys;
    slots.reserve(items.size());
    keys.reserve(items.size());
    for (SortItem &item : items) {
        slots.push_back(item.slot);
        keys.push_back(keyOf(item.slot));
        item.slot = int(keys.size() - 1);
    }
    auto less = [&](const SortItem &a, const SortItem &b) {
        if (NumbersLess(a, b) || NumbersLess(b, a))
            return NumbersLess(a, b);
        return wholeLess(keys[size_t(a.slot)], keys[size_t(b.slot)]);
    };
    if (items.size() > keep)
        std::nth_element(items.begin(), items.begin() + std::ptrdiff_t(keep), items.end(), less);
    items.resize(std::min(items.size(), keep));
    std::sort(items.begin(), items.end(), less);
    std::vector<int> kept;
    kept.reserve(items.size());
    for (const SortItem &item : items)
        kept.push_back(slots[size_t(item.slot)]);
    return kept;
}

// The numbers that stand for a file under the key: the whole size or time
// and then the name's prefix; or the prefix of the name or extension alone,
// since a prefix decides only where it differs and nothing may follow it.
// An extension of at most seven bytes is whole in its prefix (the eighth
// byte 0, which no longer key has), so there the name's prefix follows.
SortItem FileItem(const platform::FoundEntry &found, SortKey sortKey, int slot)
{
    const KeyPrefixes prefixes = PrefixesOf(found.name, sortKey);
    switch (sortKey) {
    case SortKey::Size:
        return {uint64_t(found.size) ^ (uint64_t(1) << 63), prefixes.name, slot};
    case SortKey::Time:
        return {found.time, prefixes.name, slot};
    case SortKey::Extension:
        return {prefixes.extension, prefixes.shortExtension ? prefixes.name : 0, slot};
    default:
        return {prefixes.name, 0, slot};
    }
}

// The found entries' indexes of the given slots.
std::vector<int> Indexes(const std::vector<int> &slots, const std::vector<int> &foundIndexes)
{
    std::vector<int> indexes;
    indexes.reserve(slots.size());
    for (int slot : slots)
        indexes.push_back(foundIndexes[size_t(slot)]);
    return indexes;
}

}  // namespace
ListingOrder OrderForListing(const std::vector<platform::FoundEntry> &found, SortKey sortKey, int capacity)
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

    std::vector<SortItem> directories(directoryIndexes.size());
    for (size_t slot = 0; slot < directoryIndexes.size(); ++slot)
        directories[slot] = {AsciiUpperKeyPrefix(found[size_t(directoryIndexes[slot])].name), 0, int(slot)};
    const size_t directoryRoom = std::min(room, directories.size());
    const std::vector<int> directoryOrder = Indexes(
        KeepFirst(std::move(directories), directoryRoom,
                  [&](int slot) {
                      const std::string &name = found[size_t(directoryIndexes[size_t(slot)])].name;
                      return std::pair(AsciiUpperKey(name), &name);
                  },
                  [](const auto &a, const auto &b) {
                      int upper = a.first.compare(b.first);
                      return upper != 0 ? upper < 0 : *a.second < *b.second;
                  }),
        directoryIndexes);
    order.directories.insert(order.directories.end(), directoryOrder.begin(), directoryOrder.end());

    std::vector<SortItem> files(fileIndexes.size());
    for (size_t slot = 0; slot < fileIndexes.size(); ++slot)
        files[slot] = FileItem(found[size_t(fileIndexes[slot])], sortKey, int(slot));
    order.files = Indexes(KeepFirst(
                              std::move(files), std::min(room - directoryRoom, fileIndexes.size()),
                              [&](int slot) { return PrepareEntry(found[size_t(fileIndexes[size_t(slot)])], sortKey); },
                              [&](const PreparedEntry &a, const PreparedEntry &b) { return EntryLess(sortKey, a, b); }),
                          fileIndexes);
    return order;
}

platform::EntryChoice ListingChoice(SortKey sortKey, int capacity)
{
    platform::EntryChoice choice;
    choice.capacity = size_t(std::max(0, capacity));
    choice.bySizeOrTime = sortKey == SortKey::Size || sortKey == SortKey::Time;
    choice.choose = [sortKey, capacity](const std::vector<platform::FoundEntry> &found) {
        ListingOrder order = OrderForListing(found, sortKey, capacity);
        std::vector<size_t> chosen(order.directories.begin(), order.directories.end());
        chosen.insert(chosen.end(), order.files.begin(), order.files.end());
        return chosen;
    };
    return choice;
}
