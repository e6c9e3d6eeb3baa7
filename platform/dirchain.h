#pragma once

#include "platform/uniquefd.h"

#include <cstddef>
#include <set>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace platform {

// The directories a tree walk stands in, from the one it starts in down to
// the innermost, each known by its device and inode. Only the innermost few
// are held open, however deep the walk goes: a directory closed on the way
// down is opened again on the way back up, from the innermost one's ".." or
// else by name from the nearest open one above, and taken only when it is
// still the same directory. Links are never followed.
class DirectoryChain {
public:
    // How many directories of the chain are open at most.
    static constexpr size_t OpenLimit = 16;

    // base: the open directory the walk starts in; not owned, stays open.
    explicit DirectoryChain(int base);

    // Opens the directory name of the innermost one and makes it the
    // innermost. Returns 0 or the errno (ENOTDIR for a link).
    int Enter(const std::string &name);
    // Makes the directory around the innermost one the innermost again.
    // Returns 0, or the errno when it could not be opened again as the same
    // directory (it was moved or removed meanwhile): Innermost is then -1.
    int Leave();
    // The innermost directory's descriptor, or -1 when it is lost.
    int Innermost() const;
    // The status of the innermost directory as it was entered (of the base
    // when nothing was entered).
    const struct stat &InnermostStatus() const;
    // How many directories were entered below the base.
    size_t Depth() const { return levels_.size(); }
    // Whether the base or a directory entered is the one with this device
    // and inode.
    bool Holds(dev_t device, ino_t inode) const;

private:
    struct Level {
        std::string name;
        struct stat status {};
        UniqueFd fd;
    };
    int Reopen(size_t level);

    int base_;
    struct stat baseStatus_ {};
    std::vector<Level> levels_;
    size_t firstOpen_ = 0;  // the outermost level that may still be open
    std::set<std::pair<dev_t, ino_t>> held_;
};

}  // namespace platform
