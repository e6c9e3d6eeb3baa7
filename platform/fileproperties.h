#pragma once

#include "platform/launch.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <sys/types.h>
#include <vector>

// What a properties window shows of one object, and the changes of mode it
// offers: statx for the times (the birth time where the file system keeps
// one), the user and group databases for the names, statvfs for the room.
namespace platform {

struct FileTime {
    bool known = false;
    int64_t seconds = 0;  // since the epoch
    uint32_t nanoseconds = 0;
};

struct FileProperties {
    int error = 0;  // the errno when the object cannot be looked at
    bool isLink = false;
    std::string linkTarget;  // what a link names, byte for byte
    bool isDirectory = false;  // links followed
    uint64_t size = 0;
    mode_t mode = 0;  // links followed (a dangling link: its own)
    uid_t uid = 0;
    gid_t gid = 0;
    std::string owner, group;  // "" where the database has no name
    FileTime modified, accessed, changed, born;
    std::string fileSystemType;
    uint64_t freeBytes = 0, totalBytes = 0;  // the room this user may use, and all of it
};

FileProperties ReadProperties(const std::string &path,
                              const FileSystemTypeProbe &fileSystemTypeOf = FileSystemTypeOf);

// The objects below full paths, links not followed and not entered: the
// figures a properties window shows while counting.
struct TreeCounts {
    std::atomic<int64_t> files{0}, directories{0}, bytes{0}, unreadable{0};
};
// Counts into counts until done or until stop is set; false when stopped.
bool CountTree(const std::vector<std::string> &paths, TreeCounts &counts, const std::atomic<bool> &stop);

// One object whose mode could not be changed, with the errno.
struct ModeFailure {
    std::string path;
    int error = 0;
};
// Gives path the permission bits (the 0777 part of mode; the others are
// kept); throughTree also everything below a directory, links never
// followed nor changed. Directories below get the search bit wherever they
// get the read bit, so they stay enterable. Returns the failures.
std::vector<ModeFailure> ChangeMode(const std::string &path, mode_t permissions, bool throughTree);

}  // namespace platform
