#pragma once

#include <cstdint>
#include <string>
#include <sys/stat.h>
#include <utility>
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
// The same for the object name in the open directory dirFd.
TreeTotals CountTreeAt(int dirFd, const std::string &name, bool withBytes);

// Whether a move counts the object as one: it lies on the file system of
// the directory it goes into, where one rename takes it whole.
inline bool MoveCountsAsOne(const struct stat &source, const struct stat &targetDirectory)
{
    return source.st_dev == targetDirectory.st_dev;
}
// The objects a move of each source to its target (full paths) takes: one
// for each that counts as one, and the files of any other directory, which
// go one by one.
int64_t CountMoveObjects(const std::vector<std::pair<std::string, std::string>> &transfers);
