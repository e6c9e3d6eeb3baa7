#include "platform/dosattr.h"

#include "platform/fileattributes.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <linux/msdos_fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/vfs.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace platform {

namespace {
constexpr long FatMagic = 0x4d44;  // MSDOS_SUPER_MAGIC
constexpr int EntryOpenFlags = O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;

// getxattrat(2), relative to the open directory, saves the walk along the
// whole path for every entry; kernels before 6.13 lack it, and there the
// directory is reached through its descriptor's /proc link.
struct XattrArgs {
    uint64_t value;
    uint32_t size;
    uint32_t flags;
};
constexpr long GetXattrAtCall = 464;
std::atomic<bool> getXattrAtMissing = false;

ssize_t ReadXattrAt(int dirFd, const std::string &name, char *buffer, size_t size)
{
    if (!getXattrAtMissing.load(std::memory_order_relaxed)) {
        XattrArgs args{uint64_t(uintptr_t(buffer)), uint32_t(size), 0};
        long length =
            syscall(GetXattrAtCall, dirFd, name.c_str(), AT_SYMLINK_NOFOLLOW, DosAttributeName, &args, sizeof args);
        if (length >= 0 || errno != ENOSYS)
            return length;
        getXattrAtMissing.store(true, std::memory_order_relaxed);
    }
    std::string viaProc = "/proc/self/fd/" + std::to_string(dirFd) + "/" + name;
    return lgetxattr(viaProc.c_str(), DosAttributeName, buffer, size);
}

uint32_t ParseOrZero(ssize_t length, const char *text)
{
    return length < 0 ? 0 : ParseDosAttributeText(text, size_t(length));
}

uint32_t ReadFatAttributes(int fd)
{
    uint32_t attr = 0;
    return ioctl(fd, FAT_IOCTL_GET_ATTRIBUTES, &attr) == 0 ? attr : 0;
}

// Asks the object itself through a descriptor of its own: FAT attributes
// need one, and an object on another file system than its directory (a mount
// point) answers for that file system.
uint32_t ReadThroughDescriptor(int dirFd, const std::string &name)
{
    int fd = openat(dirFd, name.c_str(), EntryOpenFlags);
    if (fd < 0)
        return 0;
    uint32_t attr = 0;
    if (IsFatFileSystem(fd)) {
        attr = ReadFatAttributes(fd);
    } else {
        char text[32];
        attr = ParseOrZero(fgetxattr(fd, DosAttributeName, text, sizeof text), text);
    }
    close(fd);
    return attr;
}

}  // namespace

uint32_t ParseDosAttributeText(const char *text, size_t length)
{
    std::string value(text, length);
    char *end = nullptr;
    unsigned long parsed = std::strtoul(value.c_str(), &end, 0);
    return end == value.c_str() ? 0 : uint32_t(parsed);
}

DosAttributeReader::DosAttributeReader(int dirFd) : dirFd_(dirFd)
{
    struct stat st {};
    if (fstat(dirFd, &st) == 0)
        dirDevice_ = st.st_dev;
    if (IsFatFileSystem(dirFd)) {
        storage_ = Storage::Fat;
        return;
    }
    char text[32];
    bool unsupported = fgetxattr(dirFd, DosAttributeName, text, sizeof text) < 0 && errno == ENOTSUP;
    storage_ = unsupported ? Storage::None : Storage::ExtendedAttribute;
}

bool IsFatFileSystem(int fd)
{
    struct statfs fs {};
    return fstatfs(fd, &fs) == 0 && fs.f_type == FatMagic;
}

uint32_t NameAttributes(const std::string &name)
{
    return name.size() > 1 && name[0] == '.' && name != ".." ? uint32_t(AttrHidden) : 0u;
}

uint32_t DosAttributeReader::Read(const std::string &name, const struct stat &own) const
{
    uint32_t stored = name == ".." ? 0 : ReadStored(name, own) & StoredDosBits;
    return stored | NameAttributes(name);
}

// Only regular files and directories can carry the word: links, devices,
// pipes and sockets are not asked.
uint32_t DosAttributeReader::ReadStored(const std::string &name, const struct stat &own) const
{
    if (!S_ISREG(own.st_mode) && !S_ISDIR(own.st_mode))
        return 0;
    if (own.st_dev != dirDevice_ || storage_ == Storage::Fat)
        return ReadThroughDescriptor(dirFd_, name);
    return storage_ == Storage::ExtendedAttribute ? ReadExtendedAttribute(name) : 0;
}

uint32_t DosAttributeReader::ReadExtendedAttribute(const std::string &name) const
{
    char text[32];
    return ParseOrZero(ReadXattrAt(dirFd_, name, text, sizeof text), text);
}

}  // namespace platform
