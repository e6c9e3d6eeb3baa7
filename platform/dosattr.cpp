#include "platform/dosattr.h"

#include "platform/fileattributes.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <linux/msdos_fs.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/vfs.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace platform {

namespace {
constexpr uint32_t StoredBits = AttrHidden | AttrSystem | AttrArchive;
constexpr long FatMagic = 0x4d44;  // MSDOS_SUPER_MAGIC

// getxattrat(2), relative to the open directory, saves the walk along the
// whole path for every entry; kernels before 6.13 lack it.
struct XattrArgs {
    uint64_t value;
    uint32_t size;
    uint32_t flags;
};
constexpr long GetXattrAtCall = 464;
bool getXattrAtMissing = false;

ssize_t ReadXattr(int dirFd, const std::string &dirPath, const std::string &name, char *buffer, size_t size)
{
    if (!getXattrAtMissing) {
        XattrArgs args{uint64_t(uintptr_t(buffer)), uint32_t(size), 0};
        long length = syscall(GetXattrAtCall, dirFd, name.c_str(), 0, DosAttributeName, &args, sizeof args);
        if (length >= 0 || errno != ENOSYS)
            return length;
        getXattrAtMissing = true;
    }
    std::string full = dirPath + name;
    return getxattr(full.c_str(), DosAttributeName, buffer, size);
}

}  // namespace

uint32_t ParseDosAttributeText(const char *text, size_t length)
{
    std::string value(text, length);
    char *end = nullptr;
    unsigned long parsed = std::strtoul(value.c_str(), &end, 0);
    return end == value.c_str() ? 0 : uint32_t(parsed);
}

bool IsFatFileSystem(int fd)
{
    struct statfs fs {};
    return fstatfs(fd, &fs) == 0 && fs.f_type == FatMagic;
}

DosAttributeReader::DosAttributeReader(int dirFd, const std::string &dirPath)
    : dirFd_(dirFd), dirPath_(dirPath), fat_(IsFatFileSystem(dirFd))
{
}

uint32_t DosAttributeReader::Read(const std::string &name)
{
    uint32_t attr = name == ".." ? 0 : ReadStored(name) & StoredBits;
    if (name.size() > 1 && name[0] == '.' && name != "..")
        attr |= AttrHidden;
    return attr;
}

uint32_t DosAttributeReader::ReadStored(const std::string &name)
{
    if (fat_) {
        int fd = openat(dirFd_, name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0)
            return 0;
        uint32_t attr = 0;
        if (ioctl(fd, FAT_IOCTL_GET_ATTRIBUTES, &attr) != 0)
            attr = 0;
        close(fd);
        return attr;
    }
    if (!xattrSupported_)
        return 0;
    char text[32];
    ssize_t length = ReadXattr(dirFd_, dirPath_, name, text, sizeof text);
    if (length < 0) {
        if (errno == ENOTSUP)
            xattrSupported_ = false;
        return 0;
    }
    return ParseDosAttributeText(text, size_t(length));
}

}  // namespace platform
