#pragma once

#include <string>
#include <sys/stat.h>

// What a copy keeps of its original besides the data: the owner and group
// where this process may give them, every extended attribute the target's
// file system takes (the DOS attribute word and the POSIX ACLs among them),
// the permission bits with the set-user-ID and set-group-ID bits only where
// the owner or group they belong to was kept, and the access and
// modification times.
namespace platform {

struct KeptLook {
    int error = 0;      // errno of a failed time change, which fails the copy
    bool whole = true;  // false when an attribute, ACL or the mode could not be kept
};

// For two open objects (regular files, directories): source is the original
// with the status source, target its copy with the status now.
KeptLook KeepLook(int sourceFd, const struct stat &source, int targetFd, const struct stat &now);
// For a copy that cannot be opened (a link, a FIFO, a device node): name
// in the directory dirFd. A link keeps its owner and times only.
KeptLook KeepLookAt(const struct stat &source, int dirFd, const std::string &name);

}  // namespace platform
