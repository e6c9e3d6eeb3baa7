#include "platform/unfinishedfile.h"

#include "platform/fstree.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

namespace platform {

namespace {

// Errors of a call the file system does not offer (as against one it
// refused for this file).
bool NotOffered(int error)
{
    return error == EOPNOTSUPP || error == ENOTSUP || error == EINVAL || error == ENOSYS || error == EISDIR ||
           error == EPERM;
}

std::string RandomHiddenName()
{
    uint64_t value = 0;
    if (getrandom(&value, sizeof value, 0) != ssize_t(sizeof value))
        value ^= uint64_t(getpid()) << 32 ^ uint64_t(reinterpret_cast<uintptr_t>(&value));
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return std::string(UnfinishedPrefix) + text;
}

// Gives the file hidden the name name where neither a rename that never
// replaces nor a hard link is offered: the name is taken first by an empty
// file, which the rename then replaces.
int NameByPlaceholder(int dirFd, const std::string &hidden, const std::string &name)
{
    UniqueFd placeholder(openat(dirFd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0));
    if (!placeholder.Valid())
        return errno;
    placeholder.Reset();
    if (renameat(dirFd, hidden.c_str(), dirFd, name.c_str()) == 0)
        return 0;
    int error = errno;
    unlinkat(dirFd, name.c_str(), 0);
    return error;
}

}  // namespace

UnfinishedFile::UnfinishedFile(int dirFd, mode_t mode) : dirFd_(dirFd)
{
    fd_.Reset(openat(dirFd, ".", O_WRONLY | O_TMPFILE | O_CLOEXEC, mode));
    error_ = fd_.Valid() ? 0 : errno;
    if (!fd_.Valid() && NotOffered(error_))
        CreateHidden(mode);
}

UnfinishedFile::~UnfinishedFile()
{
    Discard();
}

void UnfinishedFile::CreateHidden(mode_t mode)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        hidden_ = RandomHiddenName();
        fd_.Reset(openat(dirFd_, hidden_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        error_ = fd_.Valid() ? 0 : errno;
        if (error_ != EEXIST)
            break;
    }
    if (error_)
        hidden_.clear();
}

int UnfinishedFile::Name(const std::string &name)
{
    int error = Hidden() ? NameHidden(name) : NameUnnamed(name);
    named_ = error == 0;
    Discard();
    return error;
}

// The name is given while the file is open (through its /proc path); a
// close that then reports a failed write takes it away again.
int UnfinishedFile::NameUnnamed(const std::string &name)
{
    if (int error = LinkAgainAt(fd_.Get(), dirFd_, name))
        return error;
    if (fd_.Close())
        return 0;
    int error = errno;
    unlinkat(dirFd_, name.c_str(), 0);
    return error;
}

int UnfinishedFile::NameHidden(const std::string &name)
{
    if (!fd_.Close())
        return errno;
    int error = RenameNoReplaceAt(dirFd_, hidden_, dirFd_, name);
    if (!NotOffered(error))
        return error;
    error = linkat(dirFd_, hidden_.c_str(), dirFd_, name.c_str(), 0) == 0 ? 0 : errno;
    if (error == 0)
        unlinkat(dirFd_, hidden_.c_str(), 0);
    else if (NotOffered(error))
        error = NameByPlaceholder(dirFd_, hidden_, name);
    return error;
}

// An unnamed file goes with its descriptor; a hidden one is removed by name
// unless it now has its own.
void UnfinishedFile::Discard()
{
    fd_.Reset();
    if (Hidden() && !named_)
        unlinkat(dirFd_, hidden_.c_str(), 0);
    hidden_.clear();
}

}  // namespace platform
