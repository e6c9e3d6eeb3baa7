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
bool MovableByRename(int dirFd, const std::string &name, const struct stat &status)
{
    if (S_ISLNK(status.st_mode))
        return true;
    return (S_ISREG(status.st_mode) || IsNode(status)) && !(platform::WalkAttributes(status) & AttrReadOnly) &&
           (IsNode(status) || MayAccess(dirFd, name, status, R_OK));
}

// Whether a directory below the surveyed one may go along with it.
bool DirectoryGoesAlong(int dirFd, const std::string &name, const struct stat &status, dev_t device)
{
    return status.st_dev == device && MayAccess(dirFd, name, status, DirectoryAccess) &&
           !platform::MountRootAt(dirFd, name);
}

}  // namespace

bool MayAccess(int dirFd, const std::string &name, const struct stat &status, int access)
{
    if (geteuid() == 0)
        return true;
    if (status.st_uid == geteuid()) {
        mode_t needed = ((access & R_OK) ? S_IRUSR : 0) | ((access & W_OK) ? S_IWUSR : 0) | ((access & X_OK) ? S_IXUSR : 0);
        return (status.st_mode & needed) == needed;
    }
    return faccessat(dirFd, name.c_str(), access, AT_EACCESS | AT_SYMLINK_NOFOLLOW) == 0;
}

bool RenameStandsForMove(int dirFd, const std::string &name, const struct stat &status)
{
    return (S_ISLNK(status.st_mode) || status.st_nlink == 1) && MovableByRename(dirFd, name, status);
}

// The walk keeps its place in a list of its own and holds a bounded number
// of directories open, so a tree of any depth is surveyed.
RenameSurvey SurveyForRename(int dirFd, const std::string &name, const struct stat &directory,
                             const std::string &source, const std::string &target)
{
    RenameSurvey survey;
    if (!MayAccess(dirFd, name, directory, DirectoryAccess))
        return survey;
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
            if (!DirectoryGoesAlong(here, child, status, directory.st_dev))
                return survey;
            survey.lines.push_back(FileOpsText::tr("Bude vytvorený adresár - ").toStdString() + to);
            if (!enter(child, from, to))
                return survey;
            continue;
        }
        if (!MovableByRename(here, child, status))
            return survey;
        if (!S_ISLNK(status.st_mode) && status.st_nlink > 1) {
            linked[{status.st_dev, status.st_ino}] = status.st_nlink;
            ++names[{status.st_dev, status.st_ino}];
        }
        survey.lines.push_back(FileOpsText::tr("Presúvanie z ").toStdString() + from + FileOpsText::tr(" do ").toStdString() +
                               to);
        ++survey.files;
        survey.bytes += S_ISREG(status.st_mode) ? int64_t(status.st_size) : 0;
    }
    survey.movable = linked == names;
    return survey;
}
