#include "platform/dirsearch.h"

#include "platform/fileattributes.h"
#include "platform/dosattr.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

bool IsNotReadyError(int err)
{
    switch (err) {
    case ENOMEDIUM:
    case ENOTCONN:
    case EIO:
    case ESTALE:
    case EHOSTDOWN:
    case ENODEV:
        return true;
    default:
        return false;
    }
}

uint32_t PackDosTime(time_t t)
{
    struct tm local {};
    localtime_r(&t, &local);
    int year = local.tm_year + 1900;
    if (year < 1980)
        return (0u << 25) | (1u << 21) | (1u << 16);  // 1 January 1980, 00:00:00
    if (year > 2107)
        return (127u << 25) | (12u << 21) | (31u << 16) | (23u << 11) | (59u << 5) | 29u;
    uint32_t date = uint32_t(year - 1980) << 9 | uint32_t(local.tm_mon + 1) << 5 | uint32_t(local.tm_mday);
    uint32_t clock = uint32_t(local.tm_hour) << 11 | uint32_t(local.tm_min) << 5 | uint32_t(local.tm_sec / 2);
    return date << 16 | clock;
}

namespace {

// Fills an entry from the object's status; type, size and time follow
// symbolic links, and a dangling link lists as a file.
bool Describe(int dirFd, const char *name, FoundEntry &entry)
{
    struct stat st {};
    if (fstatat(dirFd, name, &st, 0) != 0 && fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    bool isDir = S_ISDIR(st.st_mode);
    entry.size = isDir ? 0 : int64_t(st.st_size);
    entry.time = PackDosTime(st.st_mtim.tv_sec);
    entry.attr = isDir ? AttrDirectory : 0;
    if (!(st.st_mode & S_IWUSR))
        entry.attr |= AttrReadOnly;
    return true;
}

}  // namespace

uint32_t ListedAttributes(const std::string &dirPath, const std::string &name)
{
    int fd = open(dirPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return 0xFFFFFFFFu;
    FoundEntry entry;
    uint32_t attr = 0xFFFFFFFFu;
    if (Describe(fd, name.c_str(), entry))
        attr = entry.attr | DosAttributeReader(fd, dirPath).Read(name);
    close(fd);
    return attr;
}

DirectorySnapshot SearchDirectory(const std::string &path, bool listParent)
{
    DirectorySnapshot snapshot;
    int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        snapshot.status = IsNotReadyError(errno) ? SearchStatus::NotReady : SearchStatus::Failed;
        return snapshot;
    }
    DIR *dir = fdopendir(fd);
    if (!dir) {
        snapshot.status = IsNotReadyError(errno) ? SearchStatus::NotReady : SearchStatus::Failed;
        close(fd);
        return snapshot;
    }
    DosAttributeReader dosAttributes(fd, path);
    auto add = [&](const char *name) {
        FoundEntry entry;
        entry.name = name;
        if (!Describe(fd, name, entry))
            return;  // vanished between the listing and the look-up
        entry.attr |= dosAttributes.Read(entry.name);
        snapshot.entries.push_back(std::move(entry));
    };
    if (listParent)
        add("..");
    while (dirent *found = readdir(dir)) {
        std::string_view name = found->d_name;
        if (name != "." && name != "..")
            add(found->d_name);
    }
    closedir(dir);
    snapshot.status = SearchStatus::Ok;
    return snapshot;
}

}  // namespace platform
