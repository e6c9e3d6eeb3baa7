#include "platform/fileproperties.h"

#include "platform/fstree.h"

#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace platform {

namespace {

FileTime TimeOf(const struct statx_timestamp &stamp, bool known)
{
    return {known, stamp.tv_sec, stamp.tv_nsec};
}

std::string OwnerName(uid_t uid)
{
    std::vector<char> buffer(16384);
    struct passwd entry, *found = nullptr;
    getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found);
    return found ? found->pw_name : "";
}

std::string GroupName(gid_t gid)
{
    std::vector<char> buffer(16384);
    struct group entry, *found = nullptr;
    getgrgid_r(gid, &entry, buffer.data(), buffer.size(), &found);
    return found ? found->gr_name : "";
}

std::string LinkTarget(const std::string &path)
{
    std::string target(4096, '\0');
    ssize_t got = readlink(path.c_str(), target.data(), target.size());
    target.resize(got > 0 ? size_t(got) : 0);
    return target;
}

void ReadRoom(const std::string &path, FileProperties &properties)
{
    struct statvfs room;
    if (statvfs(path.c_str(), &room) != 0)
        return;
    properties.freeBytes = uint64_t(room.f_bavail) * room.f_frsize;
    properties.totalBytes = uint64_t(room.f_blocks) * room.f_frsize;
}

bool CountBelow(int dirFd, TreeCounts &counts, const std::atomic<bool> &stop);

// Counts one object of the known status; a directory is opened through
// openDirectory and counted with all it holds.
template <typename OpenDirectory>
bool CountObject(const struct stat &status, OpenDirectory openDirectory, TreeCounts &counts,
                 const std::atomic<bool> &stop)
{
    if (!S_ISDIR(status.st_mode)) {
        ++counts.files;
        counts.bytes += status.st_size;
        return true;
    }
    ++counts.directories;
    UniqueFd inner = openDirectory();
    if (!inner.Valid()) {
        ++counts.unreadable;
        return true;
    }
    return CountBelow(inner.Get(), counts, stop);
}

// Counts what lies in the open directory dirFd.
bool CountBelow(int dirFd, TreeCounts &counts, const std::atomic<bool> &stop)
{
    DirectoryNames names = ReadNames(dirFd);
    if (names.error != 0)
        ++counts.unreadable;
    for (const std::string &name : names.names) {
        if (stop)
            return false;
        struct stat status;
        if (StatAt(dirFd, name, status) != 0)
            ++counts.unreadable;
        else if (!CountObject(status, [&] { return OpenDirectoryAt(dirFd, name); }, counts, stop))
            return false;
    }
    return true;
}

mode_t TreeMode(mode_t permissions, bool directory)
{
    mode_t bits = permissions & 07777;
    if (directory)
        bits |= (bits & 0444) >> 2;
    return bits;
}

// Changes what lies in the open directory dirFd, then or first the
// directories themselves: first where the new mode lets this process in.
void ChangeBelow(int dirFd, const std::string &path, mode_t permissions, std::vector<ModeFailure> &failures)
{
    DirectoryNames names = ReadNames(dirFd);
    if (names.error != 0)
        failures.push_back({path, names.error});
    for (const std::string &name : names.names) {
        struct stat status;
        if (StatAt(dirFd, name, status) != 0 || S_ISLNK(status.st_mode))
            continue;
        const std::string inner = path + "/" + name;
        bool directory = S_ISDIR(status.st_mode);
        mode_t mode = (status.st_mode & ~07777) | TreeMode(permissions, directory);
        bool letsIn = (mode & 0500) == 0500;
        if (directory && !letsIn) {
            UniqueFd opened = OpenDirectoryAt(dirFd, name);
            if (opened.Valid())
                ChangeBelow(opened.Get(), inner, permissions, failures);
        }
        if (fchmodat(dirFd, name.c_str(), mode & 07777, 0) != 0)
            failures.push_back({inner, errno});
        if (directory && letsIn) {
            UniqueFd opened = OpenDirectoryAt(dirFd, name);
            if (opened.Valid())
                ChangeBelow(opened.Get(), inner, permissions, failures);
            else
                failures.push_back({inner, errno});
        }
    }
}

}  // namespace

FileProperties ReadProperties(const std::string &path, const FileSystemTypeProbe &fileSystemTypeOf)
{
    FileProperties properties;
    struct statx own, followed;
    const unsigned wanted = STATX_BASIC_STATS | STATX_BTIME;
    if (statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, wanted, &own) != 0) {
        properties.error = errno;
        return properties;
    }
    properties.isLink = S_ISLNK(own.stx_mode);
    if (properties.isLink)
        properties.linkTarget = LinkTarget(path);
    const struct statx &status =
        properties.isLink && statx(AT_FDCWD, path.c_str(), 0, wanted, &followed) == 0 ? followed : own;
    properties.isDirectory = S_ISDIR(status.stx_mode);
    properties.size = status.stx_size;
    properties.mode = status.stx_mode;
    properties.uid = status.stx_uid;
    properties.gid = status.stx_gid;
    properties.owner = OwnerName(status.stx_uid);
    properties.group = GroupName(status.stx_gid);
    properties.modified = TimeOf(status.stx_mtime, status.stx_mask & STATX_MTIME);
    properties.accessed = TimeOf(status.stx_atime, status.stx_mask & STATX_ATIME);
    properties.changed = TimeOf(status.stx_ctime, status.stx_mask & STATX_CTIME);
    properties.born = TimeOf(status.stx_btime, status.stx_mask & STATX_BTIME);
    properties.fileSystemType = fileSystemTypeOf(path);
    ReadRoom(path, properties);
    return properties;
}

bool CountTree(const std::vector<std::string> &paths, TreeCounts &counts, const std::atomic<bool> &stop)
{
    for (const std::string &path : paths) {
        if (stop)
            return false;
        struct stat status;
        if (lstat(path.c_str(), &status) != 0)
            ++counts.unreadable;
        else if (!CountObject(status, [&] { return OpenDirectoryPath(path); }, counts, stop))
            return false;
    }
    return !stop;
}

std::vector<ModeFailure> ChangeMode(const std::string &path, mode_t permissions, bool throughTree)
{
    std::vector<ModeFailure> failures;
    struct stat status;
    if (lstat(path.c_str(), &status) != 0) {
        failures.push_back({path, errno});
        return failures;
    }
    if (S_ISLNK(status.st_mode)) {  // a link's own mode means nothing
        failures.push_back({path, ELOOP});
        return failures;
    }
    const bool letsIn = (permissions & 0500) == 0500;
    const bool walk = throughTree && S_ISDIR(status.st_mode);
    const std::string shown = path.size() > 1 && path.back() == '/' ? path.substr(0, path.size() - 1) : path;
    auto walkBelow = [&] {
        UniqueFd dir = OpenDirectoryPath(path);
        if (!dir.Valid())
            failures.push_back({shown, errno});
        else
            ChangeBelow(dir.Get(), shown, permissions, failures);
    };
    if (walk && !letsIn)
        walkBelow();
    if (chmod(path.c_str(), permissions & 07777) != 0)
        failures.push_back({shown, errno});
    if (walk && letsIn)
        walkBelow();
    return failures;
}

}  // namespace platform
