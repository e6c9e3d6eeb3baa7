#pragma once

#include "model/sortkey.h"
#include "platform/dirsearch.h"

#include <vector>

// Which found entries a listing of capacity entries shows, and in what
// order: the directories (".." first where it was found first) by name,
// then the files by the sort key. When more are found than fit, the first
// capacity entries of that order are chosen without sorting the rest.
struct ListingOrder {
    std::vector<int> directories;  // indexes into the found entries
    std::vector<int> files;
    bool truncated = false;
};

ListingOrder OrderForListing(const std::vector<platform::FoundEntry> &found, SortKey sortKey, int capacity);

// The choice a directory search makes for a listing of capacity entries
// when it finds more: the entries of OrderForListing's first capacity, so
// that only they are described whole.
platform::EntryChoice ListingChoice(SortKey sortKey, int capacity);
