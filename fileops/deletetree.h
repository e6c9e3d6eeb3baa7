#pragma once

#include "fileops/location.h"
#include "fileops/operationreport.h"
#include "fileops/progress.h"

#include <string>
#include <sys/stat.h>

// Deletes files and whole directory trees depth-first, telling every step
// to the log and every failure in a message box, and going on after it.
class TreeDeleter {
public:
    TreeDeleter(OperationReport &report, OperationProgress &progress) : report_(report), progress_(progress) {}

    // Removes one file, or one directory with its whole subtree; path is a
    // full path without a trailing separator.
    void DeleteTree(const std::string &path);

private:
    void DeleteTopFile(const WalkObject &object, const struct stat &status);
    void DeleteContents(const WalkObject &directory);
    bool DeleteFile(const WalkObject &object, const struct stat &status);

    OperationReport &report_;
    OperationProgress &progress_;
};
