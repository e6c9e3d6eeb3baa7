#pragma once

#include "platform/uniquefd.h"

#include <cstddef>
#include <map>
#include <string>
#include <sys/stat.h>
#include <utility>

// The copies of files with several names, kept within one operation so that
// the other names of such a file arrive as further links of its one copy.
// Each copy is held open (O_PATH) until all its source's names were seen;
// at most Limit at once, beyond which a file is copied on its own.
class CopiedLinks {
public:
    static constexpr size_t Limit = 4096;

    struct Copy {
        platform::UniqueFd fd;  // the copy
        struct stat source {};  // the source as that copy began
        nlink_t namesLeft = 0;  // names of the source not met yet
    };

    // The copy of the file with this status (links not followed), or null.
    const Copy *Find(const struct stat &status) const;
    // Keeps the copy name in dirFd of a source with several names, whose
    // status was source when its copy began.
    void Remember(const struct stat &source, int dirFd, const std::string &name);
    // One more name of the file was given to its copy.
    void Linked(const struct stat &status);

private:
    using Key = std::pair<dev_t, ino_t>;
    std::map<Key, Copy> copies_;
};
