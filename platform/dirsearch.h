#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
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
    size_t leftOut = 0;  // entries found and not chosen (EntryChoice), never described
};

// How a reader that keeps at most capacity entries chooses them when more
// are found, so that only those chosen are described whole (status and DOS
// attributes) and the rest cost only their names.
struct EntryChoice {
    size_t capacity = std::numeric_limits<size_t>::max();
    // The choice compares sizes or times, so every entry's status is looked
    // up first (the DOS attributes still only for the chosen).
    bool bySizeOrTime = false;
    // Given every entry found, in the directory's order, with its name and
    // directory bit (a link to a directory is one), and its size, time and
    // read-only bit when bySizeOrTime: the indexes of at most capacity of
    // them to describe and keep.
    std::function<std::vector<size_t>(const std::vector<FoundEntry> &)> choose;
};

// Reads the directory at path (ending in "/") once. ".." is listed except at
// driveRoot, the root of the drive being walked, from which a path too long
// to open whole is walked component by component.
// With more entries than choice.capacity, the snapshot holds only those the
// choice picked, in the directory's order.
DirectorySnapshot SearchDirectory(const std::string &path, const std::string &driveRoot,
                                  const EntryChoice &choice = {});

// Reads the open directory dirFd, which it closes.
DirectorySnapshot SearchOpenDirectory(int dirFd, bool listParent, const EntryChoice &choice = {});

// The attribute bits of the object name in the directory at dirPath (ending
// in "/") as a search of that directory lists them, or AttributesUnreadable
// (platform/fileattributes.h) when the object cannot be looked at. A path too
// long to open whole is walked from the root.
uint32_t ListedAttributes(const std::string &dirPath, const std::string &name);

// True for the errno values that mean "drive not ready" rather than an
// ordinary failure.
bool IsNotReadyError(int err);

}  // namespace platform
