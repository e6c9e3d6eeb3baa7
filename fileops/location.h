#pragma once

#include "platform/uniquefd.h"

#include <string>

// A path split at its last "/": the directory part up to and including that
// separator (empty when there is none) and the name after it.
struct SplitPath {
    std::string directory;
    std::string name;
};
SplitPath SplitAtLastSeparator(const std::string &path);

// One object of a walk: the directory it lies in, open, its name there, and
// its full path for the log.
struct WalkObject {
    int dirFd = -1;
    std::string name;
    std::string path;
};

// The open directory a full path's object lies in, and its name. A path
// without a directory part is never taken from the working directory: its
// directory does not open.
struct ParentOf {
    platform::UniqueFd dir;
    std::string name;
    WalkObject Object(const std::string &path) const { return {dir.Get(), name, path}; }
};
ParentOf OpenParentOf(const std::string &path);

// The path of a child in a walk: the parent's path, "/" and the name.
inline std::string ChildPath(const std::string &parent, const std::string &name)
{
    return parent + "/" + name;
}
