#pragma once

#include "fileops/location.h"
#include "fileops/operationreport.h"
#include "fileops/progress.h"

#include <string>
#include <sys/stat.h>
#include <vector>

namespace platform {
class DirectoryChain;
}

// Deletes files and whole directory trees depth-first, telling every step
// to the log and every failure in a message box, and going on after it. The
// walk keeps its place in a list of its own, not in the call stack, and
// holds a bounded number of directories open, so a tree of any depth goes.
// It never crosses into another mount (another file system, or a bind mount
// of this one): a mount point is not entered and fails to be removed.
class TreeDeleter {
public:
    TreeDeleter(OperationReport &report, OperationProgress &progress) : report_(report), progress_(progress) {}

    // Removes one file, or one directory with its whole subtree; path is a
    // full path without a trailing separator.
    void DeleteTree(const std::string &path);

private:
    // A directory being emptied: its entries, read whole, and how far.
    struct Level {
        std::string name, path;
        std::vector<std::string> names;
        size_t next = 0;
    };
    void DeleteTopFile(const WalkObject &object, const struct stat &status);
    void DeleteContents(const WalkObject &top);
    bool Enter(platform::DirectoryChain &chain, const WalkObject &directory, std::vector<Level> &levels);
    void DeleteEntry(platform::DirectoryChain &chain, Level &level, std::vector<Level> &levels);
    void RemoveDirectory(const WalkObject &directory);
    bool DeleteFile(const WalkObject &object, const struct stat &status);

    OperationReport &report_;
    OperationProgress &progress_;
};
