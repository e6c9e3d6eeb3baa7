#include "fileops/renaming.h"

#include "fileops/location.h"
#include "fileops/texts.h"
#include "platform/dirchain.h"
#include "platform/fileattributes.h"
#include "platform/fstree.h"

#include <fcntl.h>
#include <map>
#include <unistd.h>
#include <utility>

namespace {

constexpr int DirectoryAccess = R_OK | W_OK | X_OK;

bool IsNode(const struct stat &status)
{
    return S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode);
}

// As RenameStandsForMove, whatever the number of names.
bool MovableByRename(const AccessCheck &access, int dirFd, const std::string &name, const struct stat &status)
{
    if (S_ISLNK(status.st_mode))
        return true;
    return (S_ISREG(status.st_mode) || IsNode(status)) && !(platform::WalkAttributes(status) & AttrReadOnly) &&
           (IsNode(status) || access.May(dirFd, name, status, R_OK));
}

// Whether a directory below the surveyed one may go along with it.
bool DirectoryGoesAlong(const AccessCheck &access, int dirFd, const std::string &name, const struct stat &status,
                        dev_t device)
{
    return status.st_dev == device && access.May(dirFd, name, status, DirectoryAccess) &&
           !platform::MountRootAt(dirFd, name);
}

}  // namespace

AccessCheck::AccessCheck() : user_(geteuid()) {}

bool AccessCheck::May(int dirFd, const std::string &name, const struct stat &status, int access) const
{
    if (user_ == 0)
        return true;
    if (status.st_uid == user_) {
        mode_t needed = ((access & R_OK) ? S_IRUSR : 0) | ((access & W_OK) ? S_IWUSR : 0) | ((access & X_OK) ? S_IXUSR : 0);
        return (status.st_mode & needed) == needed;
    }
    return faccessat(dirFd, name.c_str(), access, AT_EACCESS | AT_SYMLINK_NOFOLLOW) == 0;
}

bool RenameStandsForMove(const AccessCheck &access, int dirFd, const std::string &name, const struct stat &status)
{
    return (S_ISLNK(status.st_mode) || status.st_nlink == 1) && MovableByRename(access, dirFd, name, status);
}

// The walk keeps its place in a list of its own and holds a bounded number
// of directories open, so a tree of any depth is surveyed.
RenameSurvey SurveyForRename(int dirFd, const std::string &name, const struct stat &directory,
                             const std::string &source, const std::string &target)
{
    RenameSurvey survey;
    const AccessCheck access;
    if (!access.May(dirFd, name, directory, DirectoryAccess))
        return survey;
    const std::string createdLine = FileOpsText::tr("Bude vytvorený adresár - ").toStdString();
    const std::string movedLine = FileOpsText::tr("Presúvanie z ").toStdString();
    const std::string toLine = FileOpsText::tr(" do ").toStdString();
    platform::DirectoryChain chain(dirFd);
    struct Level {
        std::string source, target;
        std::vector<std::string> names;
        size_t next = 0;
    };
    std::vector<Level> levels;
    // Names seen of each file with several, against how many it has.
    std::map<std::pair<dev_t, ino_t>, nlink_t> linked;
    std::map<std::pair<dev_t, ino_t>, nlink_t> names;
    auto enter = [&](const std::string &child, const std::string &from, const std::string &to) {
        if (chain.Enter(child) != 0)
            return false;
        platform::DirectoryNames read = platform::ReadNames(chain.Innermost());
        levels.push_back({from, to, std::move(read.names), 0});
        return read.error == 0;
    };
    if (!enter(name, source, target))
        return survey;
    while (!levels.empty()) {
        Level &level = levels.back();
        if (level.next == level.names.size()) {
            levels.pop_back();
            chain.Leave();
            continue;
        }
        const std::string child = level.names[level.next++];
        const std::string from = ChildPath(level.source, child), to = ChildPath(level.target, child);
        int here = chain.Innermost();
        struct stat status {};
        if (here < 0 || platform::StatAt(here, child, status) != 0)
            return survey;
        if (S_ISDIR(status.st_mode)) {
            if (!DirectoryGoesAlong(access, here, child, status, directory.st_dev))
                return survey;
            survey.lines.push_back(createdLine + to);
            if (!enter(child, from, to))
                return survey;
            continue;
        }
        if (!MovableByRename(access, here, child, status))
            return survey;
        if (!S_ISLNK(status.st_mode) && status.st_nlink > 1) {
            linked[{status.st_dev, status.st_ino}] = status.st_nlink;
            ++names[{status.st_dev, status.st_ino}];
        }
        survey.lines.push_back(movedLine + from + toLine + to);
        ++survey.files;
        survey.bytes += S_ISREG(status.st_mode) ? int64_t(status.st_size) : 0;
    }
    survey.movable = linked == names;
    return survey;
}
