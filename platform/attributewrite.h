#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Writes the read-only, hidden, system and archive bits of the object name
// in the directory dirFd; the other bits of attr are ignored. Read-only is
// the write permission: set clears every write bit, clear gives them back
// as "chmod +w" does (each one the umask allows, the owner's always).
// Hidden, system and archive go into the stored DOS attribute word (the FAT
// attribute ioctl on FAT file systems, else the extended attribute, removed
// when none of the three is set). A symbolic
// link is not followed: writing through it fails with ELOOP. Returns 0 or
// the errno of the first part the file system refused.
int WriteAttributesAt(int dirFd, const std::string &name, uint32_t attr);

}  // namespace platform
