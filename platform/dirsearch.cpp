#include "platform/dirsearch.h"

#include "platform/diropen.h"
#include "platform/dosattr.h"
#include "platform/fileattributes.h"
#include "platform/parallel.h"

#include <atomic>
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

// Below this many objects a directory is described on the calling thread
// alone; above it the status and attribute calls are shared out.
constexpr size_t EntriesPerThread = 1024;

// One name as read from the directory, before its details are looked up.
struct FoundName {
    unsigned char type;  // DT_DIR, DT_REG, ... as the directory reports it
    bool vanished = false;
};

// Fills an entry from the object's status; type, size and time follow
// symbolic links, a dangling link lists as a file, and the attributes are
// those of the object itself, never of a link's target. Returns 0, or the
// errno of a status that could not be read: the entry then keeps its name
// and the directory type bit the directory reported.
int Describe(int dirFd, const DosAttributeReader &dos, unsigned char type, FoundEntry &entry)
{
    const char *name = entry.name.c_str();
    struct stat own {};
    if (fstatat(dirFd, name, &own, AT_SYMLINK_NOFOLLOW) != 0) {
        int err = errno;
        entry.attr = (type == DT_DIR ? uint32_t(AttrDirectory) : 0u) | NameAttributes(entry.name);
        return err;
    }
    struct stat target = own;
    if (S_ISLNK(own.st_mode) && fstatat(dirFd, name, &target, 0) != 0)
        target = own;
    bool isDir = S_ISDIR(target.st_mode);
    entry.size = isDir ? 0 : int64_t(target.st_size);
    entry.time = PackDosTime(target.st_mtim.tv_sec);
    entry.attr = isDir ? uint32_t(AttrDirectory) : 0u;
    if (!(target.st_mode & S_IWUSR))
        entry.attr |= AttrReadOnly;
    entry.attr |= dos.Read(entry.name, own);
    return 0;
}

// Looks up the details of every entry, several at once in a big directory.
// Entries that vanished since the directory was read are dropped; the first
// other failure is kept in snapshot.detailsError.
void DescribeAll(int dirFd, std::vector<FoundName> &names, DirectorySnapshot &snapshot)
{
    const DosAttributeReader dos(dirFd);
    std::atomic<int> firstError = 0;
    RunInSlices(names.size(), EntriesPerThread, [&](size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i) {
            int err = Describe(dirFd, dos, names[i].type, snapshot.entries[i]);
            if (err == ENOENT) {
                names[i].vanished = true;
            } else if (err != 0) {
                int none = 0;
                firstError.compare_exchange_strong(none, err);
            }
        }
    });
    snapshot.detailsError = firstError;
    size_t kept = 0;
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i].vanished)
            continue;
        if (kept != i)
            snapshot.entries[kept] = std::move(snapshot.entries[i]);
        ++kept;
    }
    snapshot.entries.resize(kept);
}

DirectorySnapshot FailedSearch(int err)
{
    DirectorySnapshot snapshot;
    snapshot.openError = err;
    snapshot.status = IsNotReadyError(err) ? SearchStatus::NotReady : SearchStatus::Failed;
    return snapshot;
}

}  // namespace

uint32_t ListedAttributes(const std::string &dirPath, const std::string &name)
{
    int fd = open(dirPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return 0xFFFFFFFFu;
    FoundEntry entry;
    entry.name = name;
    uint32_t attr = Describe(fd, DosAttributeReader(fd), DT_UNKNOWN, entry) == 0 ? entry.attr : 0xFFFFFFFFu;
    close(fd);
    return attr;
}

DirectorySnapshot SearchOpenDirectory(int dirFd, bool listParent)
{
    DIR *dir = fdopendir(dirFd);
    if (!dir) {
        int err = errno;
        close(dirFd);
        return FailedSearch(err);
    }
    DirectorySnapshot snapshot;
    std::vector<FoundName> names;
    auto add = [&](const char *name, unsigned char type) {
        FoundEntry entry;
        entry.name = name;
        snapshot.entries.push_back(std::move(entry));
        names.push_back({type});
    };
    if (listParent)
        add("..", DT_DIR);
    for (;;) {
        errno = 0;
        dirent *found = readdir(dir);
        if (!found) {
            snapshot.readError = errno;
            break;
        }
        std::string_view name = found->d_name;
        if (name != "." && name != "..")
            add(found->d_name, found->d_type);
    }
    DescribeAll(dirFd, names, snapshot);
    closedir(dir);
    snapshot.status = SearchStatus::Ok;
    return snapshot;
}

DirectorySnapshot SearchDirectory(const std::string &path, const std::string &driveRoot)
{
    int fd = OpenDirectory(path, driveRoot);
    if (fd < 0)
        return FailedSearch(errno);
    return SearchOpenDirectory(fd, path != driveRoot);
}

}  // namespace platform
