#include "platform/attributewrite.h"

#include "platform/fileattributes.h"
#include "platform/dosattr.h"
#include "platform/uniquefd.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <linux/msdos_fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>

namespace platform {

namespace {

constexpr uint32_t StoredBits = AttrHidden | AttrSystem | AttrArchive;

// The path by which the kernel reaches exactly the object open at fd, so
// that calls taking a path cannot be redirected to another object.
std::string ProcPath(int fd)
{
    return "/proc/self/fd/" + std::to_string(fd);
}

int WriteReadOnly(const std::string &object, mode_t mode, bool readOnly)
{
    mode_t wanted = readOnly ? mode & ~mode_t(0222) : mode | S_IWUSR;
    if ((wanted & 07777) == (mode & 07777))
        return 0;
    return chmod(object.c_str(), wanted & 07777) == 0 ? 0 : errno;
}

int WriteStoredWord(const std::string &object, uint32_t stored)
{
    if (stored == 0) {
        if (removexattr(object.c_str(), DosAttributeName) == 0 || errno == ENODATA || errno == ENOTSUP)
            return 0;
        return errno;
    }
    char text[16];
    int length = std::snprintf(text, sizeof text, "0x%x", unsigned(stored));
    return setxattr(object.c_str(), DosAttributeName, text, size_t(length), 0) == 0 ? 0 : errno;
}

int WriteFatAttributes(int dirFd, const std::string &name, uint32_t attr)
{
    UniqueFd object(openat(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!object.Valid())
        return errno;
    uint32_t bits = attr & (AttrReadOnly | StoredBits);
    return ioctl(object.Get(), FAT_IOCTL_SET_ATTRIBUTES, &bits) == 0 ? 0 : errno;
}

}  // namespace

int WriteAttributesAt(int dirFd, const std::string &name, uint32_t attr)
{
    UniqueFd object(openat(dirFd, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (!object.Valid())
        return errno;
    struct stat status {};
    if (fstat(object.Get(), &status) != 0)
        return errno;
    if (S_ISLNK(status.st_mode))
        return ELOOP;
    if (IsFatFileSystem(object.Get()))
        return WriteFatAttributes(dirFd, name, attr);
    std::string path = ProcPath(object.Get());
    uint32_t stored = attr & StoredBits;
    if (name.size() > 1 && name[0] == '.' && name != "..")
        stored &= ~uint32_t(AttrHidden);  // the name makes it hidden already
    int readOnlyError = WriteReadOnly(path, status.st_mode, attr & AttrReadOnly);
    int storedError = WriteStoredWord(path, stored);
    return readOnlyError ? readOnlyError : storedError;
}

}  // namespace platform
