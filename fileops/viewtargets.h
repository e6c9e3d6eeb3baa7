#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the file commands read of the current view: its directory, the other
// view's directory, and the listed entries in index order.
struct TargetEntry {
    std::string name;
    uint32_t attr = 0;
    bool marked = false;
};

struct ViewTargets {
    std::string directory;       // ends in "/"; empty at the drive level
    std::string otherDirectory;  // the same for the other view
    std::vector<TargetEntry> entries;
    int current = 0;
    int markedCount = 0;

    // The indexes acted on: the marked entries in index order, or the
    // current entry when nothing is marked.
    std::vector<int> Targets() const;
    bool HasEntry(int index) const { return index >= 0 && index < int(entries.size()); }
};

// True when an operation may act on the entry name of directory: never at
// the drive level (no directory, so the path would be taken from the
// working directory) and never on "..", which names the parent.
bool MayActOn(const std::string &directory, const std::string &name);

// Logged instead of acting on such an entry.
std::string RefusalLine(const std::string &name);
