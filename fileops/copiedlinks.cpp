#include "fileops/copiedlinks.h"

#include <fcntl.h>

const CopiedLinks::Copy *CopiedLinks::Find(const struct stat &status) const
{
    if (status.st_nlink < 2 || !S_ISREG(status.st_mode))
        return nullptr;
    auto found = copies_.find({status.st_dev, status.st_ino});
    return found == copies_.end() ? nullptr : &found->second;
}

void CopiedLinks::Remember(const struct stat &source, int dirFd, const std::string &name)
{
    if (source.st_nlink < 2 || !S_ISREG(source.st_mode) || copies_.size() >= Limit)
        return;
    Copy copy;
    copy.fd.Reset(openat(dirFd, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    copy.source = source;
    copy.namesLeft = source.st_nlink - 1;
    if (copy.fd.Valid())
        copies_[{source.st_dev, source.st_ino}] = std::move(copy);
}

void CopiedLinks::Linked(const struct stat &status)
{
    auto found = copies_.find({status.st_dev, status.st_ino});
    if (found != copies_.end() && --found->second.namesLeft == 0)
        copies_.erase(found);
}
