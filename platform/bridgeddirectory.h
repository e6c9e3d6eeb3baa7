#pragma once

#include "platform/dirsearch.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

// The entries of a directory of GVfs's file bridge (FUSE), read from its
// network place in one enumeration through GIO. Through the bridge every
// entry costs a round trip to the server of its own (its status), while the
// place's own listing brings all of them at once.
struct BridgedListing {
    std::vector<FoundEntry> entries;  // in the server's order, without "."
                                      // and ".."
    int readError = 0;  // errno when the enumeration stopped before the end
};

// The listing of the open directory dirFd at path (absolute), or nothing
// when it does not lie on GVfs's bridge or GIO cannot begin to list it (the
// caller then reads it through the bridge, which tells why). Types, sizes
// and times follow symbolic links, a link that leads nowhere is a file; the
// bridge keeps no DOS attribute word, so the attributes are the directory
// bit, read-only from the owner's write permission and hidden from the name.
std::optional<BridgedListing> ListBridgedDirectory(int dirFd, const std::string &path);

}  // namespace platform
