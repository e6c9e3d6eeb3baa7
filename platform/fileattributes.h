#pragma once

#include <cstdint>

// Attribute bits of a file system object in the DOS/Windows numbering that
// the DOS attribute word stores and the whole program (labels, file panel,
// file operations) speaks.
enum : uint32_t {
    AttrReadOnly = 0x01,
    AttrHidden = 0x02,
    AttrSystem = 0x04,
    AttrDirectory = 0x10,
    AttrArchive = 0x20,
};

// The four bits the attribute dialog sets and clears.
inline constexpr uint32_t ChangeableAttributes = AttrReadOnly | AttrHidden | AttrSystem | AttrArchive;

namespace platform {

// Attribute bits of an object that cannot be looked at: every bit set, so
// the directory bit reads as set too.
inline constexpr uint32_t AttributesUnreadable = 0xFFFFFFFFu;

}  // namespace platform
