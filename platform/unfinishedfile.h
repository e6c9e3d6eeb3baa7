#pragma once

#include "platform/uniquefd.h"

#include <string>
#include <sys/types.h>

namespace platform {

// The start of a hidden name that marks a file still being written, where a
// file system cannot hold a file without a name.
inline constexpr char UnfinishedPrefix[] = ".orvanto-unfinished-";

// A regular file being written in a directory that gets its name only once
// it is whole. Until then it has no name at all (O_TMPFILE), so a process
// killed meanwhile leaves nothing behind; where the file system cannot make
// such files it has a hidden name beginning with UnfinishedPrefix, which
// says what it is. A file that is not given its name is removed when its
// owner goes.
class UnfinishedFile {
public:
    // Creates the file in the directory dirFd with the permission bits mode
    // (less the umask). On failure Valid() is false and Error() tells why.
    UnfinishedFile(int dirFd, mode_t mode);
    ~UnfinishedFile();
    UnfinishedFile(const UnfinishedFile &) = delete;
    UnfinishedFile &operator=(const UnfinishedFile &) = delete;

    bool Valid() const { return fd_.Valid(); }
    int Error() const { return error_; }
    int Fd() const { return fd_.Get(); }
    // True while the file has a hidden name instead of none.
    bool Hidden() const { return !hidden_.empty(); }

    // Closes the file and gives it the name name in its directory, never
    // replacing an object there (EEXIST). Returns 0 or the errno; on failure
    // nothing of the file is left.
    int Name(const std::string &name);

private:
    void CreateHidden(mode_t mode);
    int NameUnnamed(const std::string &name);
    int NameHidden(const std::string &name);
    void Discard();

    int dirFd_;
    UniqueFd fd_;
    std::string hidden_;  // empty for a file without a name
    int error_ = 0;
    bool named_ = false;
};

}  // namespace platform
