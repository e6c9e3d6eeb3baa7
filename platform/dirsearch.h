#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// One object found in a directory, with the values the listing stores.
struct FoundEntry {
    std::string name;
    int64_t size = 0;
    uint32_t time = 0;  // packed DOS date and time, local time; 0 when unknown
    uint32_t attr = 0;  // AttrReadOnly ... AttrArchive bits (platform/fileattributes.h)
};

enum class SearchStatus {
    Ok,
    NotReady,  // the medium is missing or the file system does not answer
    Failed,    // missing, unreadable, not a directory
};

struct DirectorySnapshot {
    SearchStatus status = SearchStatus::Failed;
    int openError = 0;     // errno of the failed open when not Ok
    int readError = 0;     // errno when reading stopped before the end; entries holds what was read
    int detailsError = 0;  // errno of the first object listed by its name alone (status unreadable)
    std::vector<FoundEntry> entries;  // ".." first when listed, "." never
};

// Reads the directory at path (ending in "/") once. ".." is listed except at
// driveRoot, the root of the drive being walked, from which a path too long
// to open whole is walked component by component.
DirectorySnapshot SearchDirectory(const std::string &path, const std::string &driveRoot);

// Reads the open directory dirFd, which it closes.
DirectorySnapshot SearchOpenDirectory(int dirFd, bool listParent);

// The attribute bits of the object name in the directory at dirPath (ending
// in "/") as a search of that directory lists them, or AttributesUnreadable
// (platform/fileattributes.h) when the object cannot be looked at. A path too
// long to open whole is walked from the root.
uint32_t ListedAttributes(const std::string &dirPath, const std::string &name);

// True for the errno values that mean "drive not ready" rather than an
// ordinary failure.
bool IsNotReadyError(int err);

}  // namespace platform
