#include "platform/keeplook.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

// The permission bits a copy gets: a set-id bit stays only where the copy
// belongs to the same user or group as its original.
mode_t WantedMode(const struct stat &source, const struct stat &owned)
{
    mode_t mode = source.st_mode & 07777;
    if (owned.st_uid != source.st_uid)
        mode &= ~mode_t(S_ISUID);
    if (owned.st_gid != source.st_gid)
        mode &= ~mode_t(S_ISGID);
    return mode;
}

// Gives the copy the original's owner, or at least its group; a change this
// process may not make is no failure. owned gets the owner it has after.
void KeepOwner(int targetFd, const struct stat &source, struct stat &owned)
{
    if (owned.st_uid == source.st_uid && owned.st_gid == source.st_gid)
        return;
    if (fchown(targetFd, source.st_uid, source.st_gid) == 0) {
        owned.st_uid = source.st_uid;
        owned.st_gid = source.st_gid;
    } else if (owned.st_gid != source.st_gid && fchown(targetFd, uid_t(-1), source.st_gid) == 0) {
        owned.st_gid = source.st_gid;
    }
}

// Reads one attribute's value; 0 or the errno.
int ReadValue(int fd, const char *name, std::vector<char> &value)
{
    for (;;) {
        ssize_t size = fgetxattr(fd, name, nullptr, 0);
        if (size < 0)
            return errno;
        value.resize(size_t(size));
        ssize_t got = size == 0 ? 0 : fgetxattr(fd, name, value.data(), value.size());
        if (got >= 0) {
            value.resize(size_t(got));
            return 0;
        }
        if (errno != ERANGE)
            return errno;
    }
}

// Copies every extended attribute the target's file system takes. aclSet
// tells whether an access ACL went over, which changes the mode too.
bool KeepExtendedAttributes(int sourceFd, int targetFd, bool &aclSet)
{
    std::vector<char> names;
    for (;;) {
        ssize_t size = flistxattr(sourceFd, nullptr, 0);
        if (size <= 0)
            return size == 0 || errno == ENOTSUP || errno == EOPNOTSUPP;
        names.resize(size_t(size));
        ssize_t got = flistxattr(sourceFd, names.data(), names.size());
        if (got >= 0) {
            names.resize(size_t(got));
            break;
        }
        if (errno != ERANGE)
            return false;
    }
    bool whole = true;
    for (size_t at = 0; at < names.size(); at += std::char_traits<char>::length(names.data() + at) + 1) {
        const char *name = names.data() + at;
        std::vector<char> value;
        if (int error = ReadValue(sourceFd, name, value)) {
            whole = whole && error == ENODATA;  // gone meanwhile
            continue;
        }
        if (fsetxattr(targetFd, name, value.data(), value.size(), 0) == 0)
            aclSet = aclSet || std::string_view(name) == "system.posix_acl_access";
        else if (errno != ENOTSUP && errno != EOPNOTSUPP)
            whole = false;
    }
    return whole;
}

}  // namespace

KeptLook KeepLook(int sourceFd, const struct stat &source, int targetFd, const struct stat &now)
{
    KeptLook kept;
    struct stat owned = now;
    KeepOwner(targetFd, source, owned);
    bool aclSet = false;
    kept.whole = KeepExtendedAttributes(sourceFd, targetFd, aclSet);
    mode_t mode = WantedMode(source, owned);
    // A change of owner clears the set-id bits, and an ACL sets the mode.
    if ((aclSet || mode != (now.st_mode & 07777) || owned.st_uid != now.st_uid || owned.st_gid != now.st_gid) &&
        fchmod(targetFd, mode) != 0)
        kept.whole = false;
    struct timespec times[2] = {source.st_atim, source.st_mtim};
    if (futimens(targetFd, times) != 0)
        kept.error = errno;
    return kept;
}

KeptLook KeepLookAt(const struct stat &source, int dirFd, const std::string &name)
{
    KeptLook kept;
    struct stat owned {};
    if (fstatat(dirFd, name.c_str(), &owned, AT_SYMLINK_NOFOLLOW) != 0) {
        kept.error = errno;
        return kept;
    }
    if ((owned.st_uid != source.st_uid || owned.st_gid != source.st_gid) &&
        fchownat(dirFd, name.c_str(), source.st_uid, source.st_gid, AT_SYMLINK_NOFOLLOW) != 0)
        (void)!fchownat(dirFd, name.c_str(), uid_t(-1), source.st_gid, AT_SYMLINK_NOFOLLOW);  // the group alone, if allowed
    if (!S_ISLNK(source.st_mode)) {
        fstatat(dirFd, name.c_str(), &owned, AT_SYMLINK_NOFOLLOW);
        if (fchmodat(dirFd, name.c_str(), WantedMode(source, owned), 0) != 0)
            kept.whole = false;
    }
    struct timespec times[2] = {source.st_atim, source.st_mtim};
    if (utimensat(dirFd, name.c_str(), times, AT_SYMLINK_NOFOLLOW) != 0 && !S_ISLNK(source.st_mode))
        kept.error = errno;
    return kept;
}

}  // namespace platform
