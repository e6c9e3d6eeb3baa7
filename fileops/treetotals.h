#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The objects other than directories below the given full paths and their
// bytes, links not followed: the totals a progress window shows.
struct TreeTotals {
    int64_t files = 0;
    int64_t bytes = 0;
};
// Without bytes only the directories are looked up, where the directory
// does not tell an entry's kind.
TreeTotals CountTrees(const std::vector<std::string> &paths, bool withBytes = true);
