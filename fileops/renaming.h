#pragma once

#include <cstdint>
#include <string>
#include <sys/stat.h>
#include <vector>

// When a move within one file system may go by rename: where the copy and
// delete it stands for would succeed and leave the same.

// Whether this user may access objects with given access bits (R_OK, W_OK,
// X_OK), looked up without a system call where their status tells. The
// effective user is asked once, when the check is made.
class AccessCheck {
public:
    AccessCheck();
    bool May(int dirFd, const std::string &name, const struct stat &status, int access) const;

private:
    uid_t user_;
};

// Whether a rename may stand for the copy and delete of this non-directory
// object: a link, or a file, FIFO or device node that no other name shares,
// not read-only, and for a file one this user may read.
bool RenameStandsForMove(const AccessCheck &access, int dirFd, const std::string &name, const struct stat &status);

// What a walk of a whole directory found about moving it by one rename:
// whether every object below would move that way (directories this user may
// read, write and search, on the same file system and no mount point, and
// objects a rename stands for; a file with several names only when all of
// them lie in the tree, which a copy keeps as links of one file), and the
// walk's log lines, files and bytes, in its order.
struct RenameSurvey {
    bool movable = false;
    std::vector<std::string> lines;
    int64_t files = 0, bytes = 0;
};
// The directory name in dirFd, whose status is directory; source and target
// are its full paths.
RenameSurvey SurveyForRename(int dirFd, const std::string &name, const struct stat &directory,
                             const std::string &source, const std::string &target);
