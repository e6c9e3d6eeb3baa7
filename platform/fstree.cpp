#include "platform/fstree.h"

#include "platform/dirnames.h"
#include "platform/diropen.h"
#include "platform/fileattributes.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

int StatAt(int dirFd, const std::string &name, struct stat &status)
{
    return fstatat(dirFd, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : errno;
}

bool SameUnchanged(const struct stat &before, const struct stat &now)
{
    auto same = [](const struct timespec &a, const struct timespec &b) {
        return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
    };
    return before.st_dev == now.st_dev && before.st_ino == now.st_ino && before.st_size == now.st_size &&
           same(before.st_mtim, now.st_mtim) && same(before.st_ctim, now.st_ctim);
}

uint32_t WalkAttributes(const struct stat &status)
{
    uint32_t attr = S_ISDIR(status.st_mode) ? uint32_t(AttrDirectory) : 0u;
    if (!S_ISLNK(status.st_mode) && !(status.st_mode & S_IWUSR))
        attr |= AttrReadOnly;
    return attr;
}

uint32_t WalkAttributesAt(int dirFd, const std::string &name)
{
    struct stat status {};
    return StatAt(dirFd, name, status) == 0 ? WalkAttributes(status) : AttributesUnreadable;
}

UniqueFd OpenDirectoryAt(int dirFd, const std::string &name)
{
    return UniqueFd(openat(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

UniqueFd OpenDirectoryPathNoLinks(const std::string &path)
{
    UniqueFd fd(open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    for (size_t start = 0; fd.Valid() && start < path.size();) {
        size_t end = std::min(path.find('/', start), path.size());
        const std::string component = path.substr(start, end - start);
        start = end + 1;
        if (!component.empty())
            fd = OpenDirectoryAt(fd.Get(), component);
    }
    return fd;
}

UniqueFd OpenDirectoryPath(const std::string &path)
{
    return UniqueFd(OpenDirectory(path, ""));
}

DirectoryNames ReadNames(int dirFd)
{
    DirectoryNames result;
    result.error = ForEachName(dirFd, [&](const char *name, unsigned char kind) {
        result.names.emplace_back(name);
        result.kinds.push_back(kind);
    });
    return result;
}

int DeleteFileAt(int dirFd, const std::string &name)
{
    struct stat status {};
    if (int error = StatAt(dirFd, name, status))
        return error;
    return DeleteFileAt(dirFd, name, status);
}

int DeleteFileAt(int dirFd, const std::string &name, const struct stat &status)
{
    if (S_ISDIR(status.st_mode))
        return EISDIR;
    if (WalkAttributes(status) & AttrReadOnly)
        return EACCES;
    return unlinkat(dirFd, name.c_str(), 0) == 0 ? 0 : errno;
}

int RemoveDirectoryAt(int dirFd, const std::string &name)
{
    return unlinkat(dirFd, name.c_str(), AT_REMOVEDIR) == 0 ? 0 : errno;
}

int CreateDirectoryAt(int dirFd, const std::string &name)
{
    return mkdirat(dirFd, name.c_str(), 0777) == 0 ? 0 : errno;
}

int RenameNoReplaceAt(int fromDirFd, const std::string &from, int toDirFd, const std::string &to)
{
    return renameat2(fromDirFd, from.c_str(), toDirFd, to.c_str(), RENAME_NOREPLACE) == 0 ? 0 : errno;
}

bool MountRootAt(int dirFd, const std::string &name)
{
    struct statx child {}, parent {};
    constexpr int Flags = AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT;
    if (statx(dirFd, name.c_str(), Flags, STATX_MNT_ID, &child) != 0)
        return false;
    if (child.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT)
        return child.stx_attributes & STATX_ATTR_MOUNT_ROOT;
    if (statx(dirFd, "", Flags | AT_EMPTY_PATH, STATX_MNT_ID, &parent) != 0)
        return false;
    if ((child.stx_mask & STATX_MNT_ID) && (parent.stx_mask & STATX_MNT_ID))
        return child.stx_mnt_id != parent.stx_mnt_id;
    return child.stx_dev_major != parent.stx_dev_major || child.stx_dev_minor != parent.stx_dev_minor;
}

int LinkAgainAt(int fd, int dirFd, const std::string &name)
{
    // The descriptor itself, where the kernel lets the process that opened
    // a file link it (Linux 6.10 on); else its path in /proc, followed,
    // which needs no privilege but costs a lookup of that path.
    if (linkat(fd, "", dirFd, name.c_str(), AT_EMPTY_PATH) == 0)
        return 0;
    if (errno != ENOENT && errno != EPERM)
        return errno;
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    return linkat(AT_FDCWD, path.c_str(), dirFd, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
}

bool LiesWithin(int dirFd, dev_t device, ino_t inode)
{
    UniqueFd climbing(openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat here {};
    if (!climbing.Valid() || fstat(climbing.Get(), &here) != 0)
        return false;
    for (;;) {
        if (here.st_dev == device && here.st_ino == inode)
            return true;
        UniqueFd parent(openat(climbing.Get(), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        struct stat above {};
        if (!parent.Valid() || fstat(parent.Get(), &above) != 0)
            return false;
        if (above.st_dev == here.st_dev && above.st_ino == here.st_ino)
            return false;  // the root of the file system tree
        climbing = std::move(parent);
        here = above;
    }
}

int FlushFileSystem(int fd)
{
    return syncfs(fd) == 0 ? 0 : errno;
}

void PrepareForTreeWalks()
{
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit {};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

}  // namespace platform
