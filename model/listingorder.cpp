#include "model/listingorder.h"

#include "model/sorting.h"
#include "platform/fileattributes.h"

#include <algorithm>

namespace {

// Puts the first `keep` of indexes in order by less and drops the others:
// a selection of the first ones, then a sort of only those.
template <class Less> void KeepFirst(std::vector<int> &indexes, size_t keep, Less less)
{
    if (indexes.size() > keep) {
        std::nth_element(indexes.begin(), indexes.begin() + std::ptrdiff_t(keep), indexes.end(), less);
        indexes.resize(keep);
    }
    std::sort(indexes.begin(), indexes.end(), less);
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
    std::vector<int> directories, files;
    for (size_t i = first; i < found.size(); ++i)
        (found[i].attr & AttrDirectory ? directories : files).push_back(int(i));
    order.truncated = directories.size() + files.size() > room;

    std::vector<std::string> directoryKeys(found.size());
    for (int i : directories)
        directoryKeys[size_t(i)] = AsciiUpperKey(found[size_t(i)].name);
    KeepFirst(directories, std::min(room, directories.size()), [&](int a, int b) {
        int upper = directoryKeys[size_t(a)].compare(directoryKeys[size_t(b)]);
        return upper != 0 ? upper < 0 : found[size_t(a)].name < found[size_t(b)].name;
    });
    order.directories.insert(order.directories.end(), directories.begin(), directories.end());

    std::vector<PreparedEntry> prepared(found.size());
    for (int i : files)
        prepared[size_t(i)] = PrepareEntry(found[size_t(i)], sortKey);
    KeepFirst(files, std::min(room - directories.size(), files.size()),
              [&](int a, int b) { return EntryLess(sortKey, prepared[size_t(a)], prepared[size_t(b)]); });
    order.files = std::move(files);
    return order;
}
