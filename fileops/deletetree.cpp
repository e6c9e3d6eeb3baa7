#include "fileops/deletetree.h"

#include "platform/fstree.h"

namespace {
const std::string Caption = "Chyba zmazania";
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
    report_.Log("Zmazany bude : FILE - " + object.path);
    if (!DeleteFile(object, status))
        report_.Log("Nepodarilo sa zmazať : FILE - " + object.path);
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
                report_.Log(" Zmazany bude : FILE - " + child.path);
                DeleteFile(child, status);
            } else {
                DeleteFile(child, status);
                report_.Log("Zmazany bude : FILE - " + child.path);
            }
            first = false;
        }
    }
    if (progress_.Stopped())
        return;
    report_.Log("Zmazany bude : DIR - " + directory.path);
    if (platform::RemoveDirectoryAt(directory.dirFd, directory.name) != 0)
        report_.Message("Nebolo možné zmazať adresár " + directory.path, Caption);
}

bool TreeDeleter::DeleteFile(const WalkObject &object, const struct stat &status)
{
    progress_.StartObject(object.path);
    bool deleted = platform::DeleteFileAt(object.dirFd, object.name, status) == 0;
    if (!deleted)
        report_.Message("Nebolo možné zmazať súbor " + object.path, Caption);
    progress_.FinishFile(0);
    return deleted;
}
