#include "platform/dirchain.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>

namespace platform {

namespace {

constexpr int DirectoryFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

bool SameDirectory(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Opens name in dirFd and takes it only when it is the directory like.
int OpenSame(int dirFd, const char *name, const struct stat &like)
{
    int fd = openat(dirFd, name, DirectoryFlags);
    struct stat status {};
    if (fd >= 0 && (fstat(fd, &status) != 0 || !SameDirectory(status, like))) {
        close(fd);
        errno = ESTALE;
        return -1;
    }
    return fd;
}

}  // namespace

DirectoryChain::DirectoryChain(int base) : base_(base)
{
    if (fstat(base, &baseStatus_) == 0)
        held_.emplace(baseStatus_.st_dev, baseStatus_.st_ino);
}

int DirectoryChain::Enter(const std::string &name)
{
    int parent = Innermost();
    if (parent < 0)
        return ESTALE;
    Level level;
    level.name = name;
    level.fd.Reset(openat(parent, name.c_str(), DirectoryFlags));
    if (!level.fd.Valid())
        return errno;
    if (fstat(level.fd.Get(), &level.status) != 0)
        return errno;
    levels_.push_back(std::move(level));
    held_.emplace(levels_.back().status.st_dev, levels_.back().status.st_ino);
    // The outermost open one closes once too many are open.
    if (levels_.size() - firstOpen_ > OpenLimit)
        levels_[firstOpen_++].fd.Reset();
    return 0;
}

int DirectoryChain::Leave()
{
    if (levels_.empty())
        return 0;
    size_t left = levels_.size() - 1;
    int error = 0;
    if (left > 0 && !levels_[left - 1].fd.Valid())
        error = Reopen(left - 1);
    held_.erase({levels_[left].status.st_dev, levels_[left].status.st_ino});
    levels_.pop_back();
    firstOpen_ = std::min(firstOpen_, left > 0 ? left - 1 : 0);
    return error;
}

// Opens the closed level again: through ".." of the level below it, or else
// name by name from the nearest open directory above, the ones between
// opened only on the way.
int DirectoryChain::Reopen(size_t level)
{
    Level &wanted = levels_[level];
    wanted.fd.Reset(OpenSame(levels_[level + 1].fd.Get(), "..", wanted.status));
    if (wanted.fd.Valid())
        return 0;
    size_t above = level;
    while (above > 0 && !levels_[above - 1].fd.Valid())
        --above;
    UniqueFd walking;
    for (size_t next = above; next <= level; ++next) {
        int from = walking.Valid() ? walking.Get() : above == 0 ? base_ : levels_[above - 1].fd.Get();
        walking.Reset(OpenSame(from, levels_[next].name.c_str(), levels_[next].status));
        if (!walking.Valid())
            return errno;
    }
    wanted.fd = std::move(walking);
    return 0;
}

int DirectoryChain::Innermost() const
{
    return levels_.empty() ? base_ : levels_.back().fd.Get();
}

const struct stat &DirectoryChain::InnermostStatus() const
{
    return levels_.empty() ? baseStatus_ : levels_.back().status;
}

bool DirectoryChain::Holds(dev_t device, ino_t inode) const
{
    return held_.count({device, inode}) > 0;
}

}  // namespace platform
