#pragma once

#include "model/vec3.h"

#include <cstdint>
#include <string>

// Attribute bits of a listed object, in the DOS/Windows numbering the whole
// program (labels, file panel, file operations) speaks.
enum : uint32_t {
    AttrReadOnly = 0x01,
    AttrHidden = 0x02,
    AttrSystem = 0x04,
    AttrDirectory = 0x10,
    AttrArchive = 0x20,
};

// One listed object: a file, a directory, the ".." entry, or a record of the
// path trail.
struct DirEntry {
    std::string name;   // bytes as the file system reports them
    int64_t size = 0;   // bytes; 0 for directories
    uint32_t time = 0;  // last write, packed DOS date (high word) and time (low word)
    uint32_t attr = 0;
    int texture = 0;    // texture slot the object is drawn with
    bool marked = false;
    Vec3 layoutPos;     // target place given by the layout
    Vec3 drawPos;       // place drawn now, eased towards layoutPos

    bool IsDirectory() const { return attr & AttrDirectory; }
    bool IsParent() const { return name == ".."; }
};
