#include "platform/trash.h"

#include "platform/drives.h"
#include "platform/fstree.h"
#include "platform/percentencoding.h"
#include "platform/uniquefd.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr size_t NameMax = 255;
constexpr int MostNameAttempts = 10000;
const std::string InfoSuffix = ".trashinfo";

std::string Join(const std::string &directory, const std::string &name)
{
    return directory.ends_with('/') ? directory + name : directory + "/" + name;
}

std::string WithoutTrailingSeparator(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// The directory name of dirFd as part of a trash: created (mode 0700) when
// missing; it must be a real directory, no link, owned by the user.
UniqueFd OpenOwnDirectoryAt(int dirFd, const std::string &name, uid_t uid, int &error)
{
    if (mkdirat(dirFd, name.c_str(), 0700) != 0 && errno != EEXIST) {
        error = errno;
        return {};
    }
    UniqueFd fd(openat(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status {};
    if (!fd.Valid() || fstat(fd.Get(), &status) != 0) {
        error = errno;
        return {};
    }
    if (status.st_uid != uid) {
        error = EPERM;
        return {};
    }
    return fd;
}

// Opens the absolute directory path, creating the missing directories on
// the way (mode 0700). Links on the way are followed: the user's data
// directory may well be one.
UniqueFd OpenCreatingPath(const std::string &path, int &error)
{
    UniqueFd fd(open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    size_t start = 0;
    while (fd.Valid() && start < path.size()) {
        size_t end = std::min(path.find('/', start), path.size());
        std::string component = path.substr(start, end - start);
        start = end + 1;
        if (component.empty())
            continue;
        if (mkdirat(fd.Get(), component.c_str(), 0700) != 0 && errno != EEXIST) {
            error = errno;
            return {};
        }
        fd = UniqueFd(openat(fd.Get(), component.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    }
    if (!fd.Valid())
        error = errno;
    return fd;
}

// The device of path, or of the nearest directory above it that exists.
dev_t DeviceOfNearest(std::string path)
{
    struct stat status {};
    while (stat(path.c_str(), &status) != 0 && path.size() > 1)
        path = path.substr(0, std::max<size_t>(path.find_last_of('/'), 1));
    return status.st_dev;
}

// A trash ready to take an object: its path, and its files/ and info/ open.
struct OpenTrash {
    std::string path;
    std::string topDirectory;  // empty for the home trash, whose Paths are absolute
    UniqueFd files, info;
};

bool OpenParts(OpenTrash &trash, int trashFd, uid_t uid, int &error)
{
    trash.files = OpenOwnDirectoryAt(trashFd, "files", uid, error);
    if (trash.files.Valid())
        trash.info = OpenOwnDirectoryAt(trashFd, "info", uid, error);
    return trash.info.Valid();
}

bool OpenHomeTrash(OpenTrash &trash, const TrashPlaces &places, int &error)
{
    UniqueFd dataHome = OpenCreatingPath(places.dataHome, error);
    if (!dataHome.Valid())
        return false;
    UniqueFd fd = OpenOwnDirectoryAt(dataHome.Get(), "Trash", places.uid, error);
    trash.path = Join(places.dataHome, "Trash");
    return fd.Valid() && OpenParts(trash, fd.Get(), places.uid, error);
}

// $topdir/.Trash/$uid when $topdir/.Trash is a sticky directory and no
// link (an administrator's shared trash), else $topdir/.Trash-$uid.
bool OpenTopDirectoryTrash(OpenTrash &trash, const std::string &topDirectory, uid_t uid, int &error)
{
    UniqueFd top = OpenDirectoryPath(topDirectory);
    if (!top.Valid()) {
        error = errno;
        return false;
    }
    trash.topDirectory = topDirectory;
    const std::string user = std::to_string(uid);
    struct stat shared {};
    if (fstatat(top.Get(), ".Trash", &shared, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(shared.st_mode) &&
        (shared.st_mode & S_ISVTX)) {
        UniqueFd sharedFd = OpenDirectoryAt(top.Get(), ".Trash");
        int sharedError = 0;
        UniqueFd own = sharedFd.Valid() ? OpenOwnDirectoryAt(sharedFd.Get(), user, uid, sharedError) : UniqueFd();
        trash.path = Join(Join(topDirectory, ".Trash"), user);
        if (own.Valid() && OpenParts(trash, own.Get(), uid, sharedError))
            return true;
    }
    UniqueFd own = OpenOwnDirectoryAt(top.Get(), ".Trash-" + user, uid, error);
    trash.path = Join(topDirectory, ".Trash-" + user);
    return own.Valid() && OpenParts(trash, own.Get(), uid, error);
}

// The directory as the kernel resolves it, so the mount table applies;
// as it is given when it is too deep to resolve.
std::string ResolvedDirectory(const std::string &directory)
{
    char resolved[PATH_MAX];
    return realpath(directory.c_str(), resolved) ? std::string(resolved) : WithoutTrailingSeparator(directory);
}

// The Path an info file records: relative to the top directory for a
// trash of a file system's own (so it stays true wherever the file system
// is mounted next), absolute for the home trash.
std::string RecordedPath(const OpenTrash &trash, const std::string &path)
{
    if (trash.topDirectory.empty())
        return path;
    std::string top = trash.topDirectory == "/" ? "/" : trash.topDirectory + "/";
    return path.starts_with(top) ? path.substr(top.size()) : path;
}

std::string DeletionDate()
{
    time_t now = time(nullptr);
    struct tm local {};
    localtime_r(&now, &local);
    char text[32];
    strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

// The name in files/ of the attempt-th try: the object's own name, then
// with ".2", ".3"...; shortened, at a character's start, so that the info
// file's name still fits.
std::string TrashName(const std::string &name, int attempt)
{
    std::string suffix = attempt == 0 ? "" : "." + std::to_string(attempt + 1);
    size_t room = NameMax - InfoSuffix.size() - suffix.size();
    if (name.size() <= room)
        return name + suffix;
    size_t cut = room;
    while (cut > 1 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
        --cut;
    return name.substr(0, cut) + suffix;
}

bool WriteAll(int fd, const std::string &text)
{
    size_t done = 0;
    while (done < text.size()) {
        ssize_t written = write(fd, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += size_t(written);
    }
    return true;
}

// Creates the info file exclusively and writes it. Returns 0 or the errno.
int WriteInfo(int infoDirFd, const std::string &infoName, const std::string &text)
{
    UniqueFd fd(openat(infoDirFd, infoName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!fd.Valid())
        return errno;
    int error = WriteAll(fd.Get(), text) ? 0 : (errno ? errno : EIO);
    if (!fd.Close() && !error)
        error = errno;
    if (error)
        unlinkat(infoDirFd, infoName.c_str(), 0);
    return error;
}

TrashOutcome MoveInto(OpenTrash &trash, int dirFd, const std::string &name, const std::string &path)
{
    TrashOutcome outcome;
    outcome.trashed.originalPath = path;
    outcome.trashed.trashDirectory = trash.path;
    outcome.trashed.info =
        "[Trash Info]\nPath=" + PercentEncodePath(RecordedPath(trash, path)) + "\nDeletionDate=" + DeletionDate() + "\n";
    for (int attempt = 0; attempt < MostNameAttempts; ++attempt) {
        std::string trashName = TrashName(name, attempt);
        std::string infoName = trashName + InfoSuffix;
        int error = WriteInfo(trash.info.Get(), infoName, outcome.trashed.info);
        if (error == EEXIST)
            continue;
        if (!error)
            error = RenameNoReplaceAt(dirFd, name, trash.files.Get(), trashName);
        if (error)
            unlinkat(trash.info.Get(), infoName.c_str(), 0);
        if (error == EEXIST)
            continue;  // a stray object in files/ without its info file
        outcome.error = error;
        outcome.trashed.trashName = trashName;
        return outcome;
    }
    outcome.error = EEXIST;
    return outcome;
}

std::string ReadWhole(int fd)
{
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, size_t(got));
    return text;
}

}  // namespace

TrashPlaces SystemTrashPlaces()
{
    TrashPlaces places;
    places.uid = getuid();
    const char *dataHome = getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') {
        places.dataHome = WithoutTrailingSeparator(dataHome);
    } else {
        const char *home = getenv("HOME");
        const passwd *user = home && home[0] == '/' ? nullptr : getpwuid(places.uid);
        places.dataHome = WithoutTrailingSeparator(user ? user->pw_dir : home ? home : "/") + "/.local/share";
    }
    places.mountPointOf = [](const std::string &path) { return MountPointOf(path); };
    return places;
}

TrashOutcome MoveToTrash(const std::string &directory, const std::string &name, const TrashPlaces &places)
{
    TrashOutcome outcome;
    std::string resolved = ResolvedDirectory(directory);
    outcome.trashed.originalPath = Join(resolved, name);
    UniqueFd dirFd = OpenDirectoryPath(directory);
    struct stat status {}, left {};
    if (!dirFd.Valid() || fstat(dirFd.Get(), &left) != 0 || (outcome.error = StatAt(dirFd.Get(), name, status)) != 0) {
        outcome.error = outcome.error ? outcome.error : errno;
        return outcome;
    }
    OpenTrash trash;
    bool opened = status.st_dev == DeviceOfNearest(places.dataHome)
                      ? OpenHomeTrash(trash, places, outcome.error)
                      : OpenTopDirectoryTrash(trash, places.mountPointOf(resolved), places.uid, outcome.error);
    if (!opened) {
        outcome.error = outcome.error ? outcome.error : EACCES;
        return outcome;
    }
    outcome = MoveInto(trash, dirFd.Get(), name, outcome.trashed.originalPath);
    outcome.trashed.directoryDevice = left.st_dev;
    outcome.trashed.directoryInode = left.st_ino;
    return outcome;
}

RestoreResult RestoreFromTrash(const TrashedObject &trashed)
{
    UniqueFd trash = OpenDirectoryPath(trashed.trashDirectory);
    UniqueFd info = trash.Valid() ? OpenDirectoryAt(trash.Get(), "info") : UniqueFd();
    UniqueFd files = trash.Valid() ? OpenDirectoryAt(trash.Get(), "files") : UniqueFd();
    const std::string infoName = trashed.trashName + InfoSuffix;
    UniqueFd infoFile(info.Valid() ? openat(info.Get(), infoName.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC) : -1);
    if (!files.Valid() || !infoFile.Valid() || ReadWhole(infoFile.Get()) != trashed.info)
        return RestoreResult::NotInTrash;
    size_t slash = trashed.originalPath.find_last_of('/');
    UniqueFd target = OpenDirectoryPathNoLinks(trashed.originalPath.substr(0, slash + 1));
    if (!target.Valid())
        return errno == ELOOP || errno == ENOTDIR ? RestoreResult::DirectoryReplaced : RestoreResult::NoPlace;
    struct stat found {};
    if (fstat(target.Get(), &found) != 0)
        return RestoreResult::NoPlace;
    if (found.st_dev != trashed.directoryDevice || found.st_ino != trashed.directoryInode)
        return RestoreResult::DirectoryReplaced;
    int error = RenameNoReplaceAt(files.Get(), trashed.trashName, target.Get(), trashed.originalPath.substr(slash + 1));
    if (error == EEXIST || error == ENOTEMPTY)
        return RestoreResult::PlaceTaken;
    if (error == ENOENT)
        return RestoreResult::NotInTrash;
    if (error)
        return RestoreResult::NoPlace;
    unlinkat(info.Get(), infoName.c_str(), 0);
    return RestoreResult::Restored;
}

}  // namespace platform
