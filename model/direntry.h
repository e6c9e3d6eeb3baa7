#pragma once

#include "platform/fileattributes.h"

#include <cstdint>
#include <string>

// One listed object: a file, a directory, the ".." entry, or a record of the
// path trail.
struct DirEntry {
    std::string name;   // bytes as the file system reports them
    int64_t size = 0;   // bytes; 0 for directories
    uint32_t time = 0;  // last write, packed DOS date (high word) and time (low word)
    uint32_t attr = 0;
    bool marked = false;

    bool IsDirectory() const { return attr & AttrDirectory; }
    bool IsParent() const { return name == ".."; }
};
