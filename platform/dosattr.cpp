#include "platform/dosattr.h"

#include "model/direntry.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <linux/msdos_fs.h>
#include <sys/ioctl.h>
#include <sys/vfs.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace platform {

namespace {
constexpr uint32_t StoredBits = AttrHidden | AttrSystem | AttrArchive;
constexpr long FatMagic = 0x4d44;  // MSDOS_SUPER_MAGIC
}  // namespace

uint32_t ParseDosAttributeText(const char *text, size_t length)
{
    std::string value(text, length);
    char *end = nullptr;
    unsigned long parsed = std::strtoul(value.c_str(), &end, 0);
    return end == value.c_str() ? 0 : uint32_t(parsed);
}

DosAttributeReader::DosAttributeReader(int dirFd, const std::string &dirPath)
    : dirFd_(dirFd), dirPath_(dirPath)
{
    struct statfs fs {};
    fat_ = fstatfs(dirFd, &fs) == 0 && fs.f_type == FatMagic;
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
    std::string full = dirPath_ + name;
    ssize_t length = getxattr(full.c_str(), DosAttributeName, text, sizeof text);
    if (length < 0) {
        if (errno == ENOTSUP)
            xattrSupported_ = false;
        return 0;
    }
    return ParseDosAttributeText(text, size_t(length));
}

}  // namespace platform
