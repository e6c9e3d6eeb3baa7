#include "fileops/deletetree.h"

#include "fileops/texts.h"
#include "platform/fstree.h"

namespace {
std::string Caption() { return FileOpsText::tr("Chyba zmazania").toStdString(); }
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
void TreeDeleter::DeleteContents(const WalkObject &directory)
{
    platform::UniqueFd dir = platform::OpenDirectoryAt(directory.dirFd, directory.name);
    if (dir.Valid()) {
        bool first = true;
        for (const std::string &name : platform::ReadNames(dir.Get()).names) {
            if (progress_.Stopped())
                return;
            WalkObject child{dir.Get(), name, ChildPath(directory.path, name)};
            struct stat status {};
            bool known = platform::StatAt(child.dirFd, child.name, status) == 0;
            if (!known || S_ISDIR(status.st_mode)) {
                DeleteContents(child);
            } else if (first) {
                report_.Log(FileOpsText::tr(" Zmazany bude : FILE - ").toStdString() + child.path);
                DeleteFile(child, status);
            } else {
                DeleteFile(child, status);
                report_.Log(FileOpsText::tr("Zmazany bude : FILE - ").toStdString() + child.path);
            }
            first = false;
        }
    }
    if (progress_.Stopped())
        return;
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
