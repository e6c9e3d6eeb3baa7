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

// The path by which the kernel reaches exactly the object open at fd, so
// that calls taking a path cannot be redirected to another object.
std::string ProcPath(int fd)
{
    return "/proc/self/fd/" + std::to_string(fd);
}

// The object of an attribute write: open for reading where that is
// harmless, else reached through the path of its O_PATH descriptor.
struct Target {
    UniqueFd fd;
    std::string procPath;  // empty when fd is an ordinary descriptor
};

// The process's umask, read without changing it.
mode_t CurrentUmask()
{
    if (FILE *status = std::fopen("/proc/self/status", "re")) {
        char line[256];
        unsigned mask = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof line, status))
            found = std::sscanf(line, "Umask: %o", &mask) == 1;
        std::fclose(status);
        if (found)
            return mode_t(mask);
    }
    return 022;
}

// Read-only takes every write bit; clearing it gives them back as
// "chmod +w" does: each one the umask allows, and the owner's always.
int WriteReadOnly(const Target &target, mode_t mode, bool readOnly)
{
    mode_t wanted = readOnly ? mode & ~mode_t(0222) : mode | S_IWUSR | (0222 & ~CurrentUmask());
    if ((wanted & 07777) == (mode & 07777))
        return 0;
    int result = target.procPath.empty() ? fchmod(target.fd.Get(), wanted & 07777)
                                         : chmod(target.procPath.c_str(), wanted & 07777);
    return result == 0 ? 0 : errno;
}

// The stored text of the DOS attribute word; empty when there is none.
std::string StoredText(const Target &target)
{
    char text[32];
    ssize_t length = target.procPath.empty()
                         ? fgetxattr(target.fd.Get(), DosAttributeName, text, sizeof text)
                         : getxattr(target.procPath.c_str(), DosAttributeName, text, sizeof text);
    return length > 0 ? std::string(text, size_t(length)) : std::string();
}

// Only a change is written: an unchanged word needs no write permission.
int WriteStoredWord(const Target &target, uint32_t stored)
{
    bool plain = target.procPath.empty();
    std::string now = StoredText(target);
    if (stored == 0) {
        if (now.empty())
            return 0;
        int result = plain ? fremovexattr(target.fd.Get(), DosAttributeName)
                           : removexattr(target.procPath.c_str(), DosAttributeName);
        return result == 0 || errno == ENODATA ? 0 : errno;
    }
    char text[16];
    int length = std::snprintf(text, sizeof text, "0x%x", unsigned(stored));
    if (!now.empty() && ParseDosAttributeText(now.data(), now.size()) == stored)
        return 0;
    int result = plain ? fsetxattr(target.fd.Get(), DosAttributeName, text, size_t(length), 0)
                       : setxattr(target.procPath.c_str(), DosAttributeName, text, size_t(length), 0);
    return result == 0 ? 0 : errno;
}

int WriteFatAttributes(int dirFd, const std::string &name, uint32_t attr)
{
    UniqueFd object(openat(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!object.Valid())
        return errno;
    uint32_t bits = attr & (AttrReadOnly | StoredDosBits);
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
    Target target;
    // Opening a device could act on it, and an object this user may not
    // read does not open: those are reached through the descriptor's path.
    if (S_ISREG(status.st_mode) || S_ISDIR(status.st_mode))
        target.fd.Reset(openat(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!target.fd.Valid()) {
        target.procPath = ProcPath(object.Get());
        target.fd = std::move(object);
    }
    // A name that makes the object hidden already needs no stored bit for it.
    uint32_t stored = attr & StoredDosBits & ~NameAttributes(name);
    // The stored word needs write permission: it goes while the object is
    // still writable, before it becomes read-only or after it stops being.
    bool readOnly = attr & AttrReadOnly;
    int storedError = readOnly ? WriteStoredWord(target, stored) : 0;
    int readOnlyError = WriteReadOnly(target, status.st_mode, readOnly);
    if (!readOnly)
        storedError = WriteStoredWord(target, stored);
    return readOnlyError ? readOnlyError : storedError;
}

}  // namespace platform
