#include "fileops/deletetree.h"

#include "fileops/texts.h"
#include "platform/dirchain.h"
#include "platform/fstree.h"

namespace {
std::string Caption()
{
    return FileOpsText::tr("Chyba zmazania").toStdString();
}
}

void TreeDeleter::DeleteTree(const std::string &path)
{
    ParentOf parent = OpenParentOf(path);
    WalkObject object = parent.Object(path);
    struct stat status {};
    bool known = platform::StatAt(object.dirFd, object.name, status) == 0;
    if (!known || S_ISDIR(status.st_mode))
        DeleteContents(object);
    else
        DeleteTopFile(object, status);
}

void TreeDeleter::DeleteTopFile(const WalkObject &object, const struct stat &status)
{
    report_.Log(FileOpsText::tr("Zmazany bude : FILE - ").toStdString() + object.path);
    if (!DeleteFile(object, status))
        report_.Log(FileOpsText::tr("Nepodarilo sa zmazať : FILE - ").toStdString() + object.path);
}

// A directory, or an object whose attributes cannot be read: its entries
// go first, each file logged around its deletion as the first entry or a
// later one, then the directory itself.
void TreeDeleter::DeleteContents(const WalkObject &top)
{
    if (top.dirFd < 0) {
        RemoveDirectory(top);
        return;
    }
    platform::DirectoryChain chain(top.dirFd);
    std::vector<Level> levels;
    if (!Enter(chain, top, levels))
        return;
    while (!levels.empty()) {
        if (progress_.Stopped())
            return;
        Level &level = levels.back();
        if (level.next < level.names.size()) {
            DeleteEntry(chain, level, levels);
            continue;
        }
        WalkObject done{-1, level.name, level.path};
        levels.pop_back();
        // From the directory around, opened again if need be; where that
        // is lost, the removal fails and says so.
        chain.Leave();
        done.dirFd = chain.Innermost();
        RemoveDirectory(done);
    }
}

// Opens a directory to empty it. A mount point is not entered and fails at
// once; one that does not open is removed only if it is empty.
bool TreeDeleter::Enter(platform::DirectoryChain &chain, const WalkObject &directory, std::vector<Level> &levels)
{
    if (platform::MountRootAt(directory.dirFd, directory.name)) {
        report_.Log(FileOpsText::tr("Zmazany bude : DIR - ").toStdString() + directory.path);
        report_.Message(FileOpsText::tr("Nebolo možné zmazať adresár ").toStdString() + directory.path, Caption());
        return false;
    }
    if (chain.Enter(directory.name) != 0) {
        RemoveDirectory(directory);
        return false;
    }
    levels.push_back({directory.name, directory.path, platform::ReadNames(chain.Innermost()).names, 0});
    return true;
}

void TreeDeleter::DeleteEntry(platform::DirectoryChain &chain, Level &level, std::vector<Level> &levels)
{
    bool first = level.next == 0;
    const std::string &name = level.names[level.next++];
    WalkObject child{chain.Innermost(), name, ChildPath(level.path, name)};
    struct stat status {};
    bool known = platform::StatAt(child.dirFd, child.name, status) == 0;
    if (!known || S_ISDIR(status.st_mode)) {
        Enter(chain, child, levels);
    } else if (first) {
        report_.Log(FileOpsText::tr(" Zmazany bude : FILE - ").toStdString() + child.path);
        DeleteFile(child, status);
    } else {
        DeleteFile(child, status);
        report_.Log(FileOpsText::tr("Zmazany bude : FILE - ").toStdString() + child.path);
    }
}

void TreeDeleter::RemoveDirectory(const WalkObject &directory)
{
    report_.Log(FileOpsText::tr("Zmazany bude : DIR - ").toStdString() + directory.path);
    if (platform::RemoveDirectoryAt(directory.dirFd, directory.name) != 0)
        report_.Message(FileOpsText::tr("Nebolo možné zmazať adresár ").toStdString() + directory.path, Caption());
}

bool TreeDeleter::DeleteFile(const WalkObject &object, const struct stat &status)
{
    progress_.StartObject(object.path);
    bool deleted = platform::DeleteFileAt(object.dirFd, object.name, status) == 0;
    if (!deleted)
        report_.Message(FileOpsText::tr("Nebolo možné zmazať súbor ").toStdString() + object.path, Caption());
    progress_.FinishFile(0);
    return deleted;
}
