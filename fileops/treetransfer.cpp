#include "fileops/treetransfer.h"

#include "platform/fileattributes.h"
#include "platform/fstree.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool IsDirectory(int dirFd, const std::string &name)
{
    uint32_t attr = platform::WalkAttributesAt(dirFd, name);
    return attr != platform::AttributesUnreadable && (attr & AttrDirectory);
}

}  // namespace

TreeTransfer::TreeTransfer(Kind kind, OperationReport &report, OperationProgress &progress)
    : kind_(kind), report_(report), progress_(progress)
{
}

TreeTransfer::~TreeTransfer() = default;

void TreeTransfer::Transfer(const std::string &source, const std::string &target)
{
    ParentOf from = OpenParentOf(source);
    ParentOf to = OpenParentOf(target);
    Side side{from.Object(source), to.Object(target)};
    if (IsDirectory(side.source.dirFd, side.source.name)) {
        TransferDirectory(side, true);
    } else {
        TransferFile(side);
        DeleteCopiedSources(side.target.dirFd);
    }
}

// A source that cannot be looked at (it vanished) fails as a file that
// cannot be copied; it does not become an empty directory.
void TreeTransfer::TransferObject(const Side &side)
{
    if (IsDirectory(side.source.dirFd, side.source.name))
        TransferDirectory(side, false);
    else
        TransferFile(side);
}

void TreeTransfer::TransferFile(const Side &side)
{
    const std::string route = side.source.path + " do " + side.target.path;
    report_.Log((kind_ == Copy ? "Kopírovanie z " : "Presúvanie z ") + route);
    progress_.StartObject(side.source.path);
    struct stat status {};
    platform::StatAt(side.source.dirFd, side.source.name, status);
    int error = kind_ == Move ? MoveByRename(side, status) : ENOTSUP;
    if (error == 0) {
        progress_.FinishFile(S_ISREG(status.st_mode) ? status.st_size : 0);
        return;
    }
    if (error != EEXIST) {
        error = copier_.Copy(side.source.dirFd, side.source.name, side.target.dirFd, side.target.name,
                             [this](int64_t done) {
                                 progress_.CopiedBytes(done);
                                 return !progress_.Stopped();
                             });
    }
    progress_.FinishFile(error ? 0 : status.st_size);
    if (error) {
        report_.Log((kind_ == Copy ? "Nepodarilo sa kopírovať " : "Nepodarilo sa presunúť ") + route);
        return;
    }
    if (kind_ == Move)
        copiedSources_.push_back({side.source.dirFd, side.source.name});
}

// A rename stands for a copy and a delete only where both would succeed and
// leave the same: a link, or a regular file this user may read and delete
// that no other name shares. Returns 0 when renamed, EEXIST when the target
// exists (which the copy would have failed on too), else why not.
int TreeTransfer::MoveByRename(const Side &side, const struct stat &status)
{
    struct stat targetDir {};
    if (side.target.dirFd < 0 || fstat(side.target.dirFd, &targetDir) != 0)
        return EBADF;
    if (!CanRename(status.st_dev, targetDir.st_dev))
        return EXDEV;
    bool plainFile = S_ISREG(status.st_mode) && status.st_nlink == 1 &&
                     !(platform::WalkAttributes(status) & AttrReadOnly) &&
                     faccessat(side.source.dirFd, side.source.name.c_str(), R_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) == 0;
    if (!plainFile && !S_ISLNK(status.st_mode))
        return ENOTSUP;
    int error = platform::RenameNoReplaceAt(side.source.dirFd, side.source.name, side.target.dirFd, side.target.name);
    if (error == EXDEV)
        noRename_.emplace_back(status.st_dev, targetDir.st_dev);
    return error;
}

bool TreeTransfer::CanRename(dev_t from, dev_t to) const
{
    return std::find(noRename_.begin(), noRename_.end(), std::make_pair(from, to)) == noRename_.end();
}

void TreeTransfer::TransferDirectory(const Side &side, bool top)
{
    if (IsDirectory(side.target.dirFd, side.target.name)) {
        report_.Log("Koncový adresár existuje - nie je možné vytvoriť");
        return;
    }
    if (top && RefuseOwnSubtree(side))
        return;
    report_.Log("Bude vytvorený adresár - " + side.target.path);
    bool created = platform::CreateDirectoryAt(side.target.dirFd, side.target.name) == 0;
    if (!created) {
        std::string text = "Nepodarilo sa vytvoriť adresár - " + side.target.path;
        report_.Log(text);
        report_.Message(text, "Chyba vytvorenia");
    }
    struct stat status {};
    platform::StatAt(side.source.dirFd, side.source.name, status);
    platform::UniqueFd sourceDir = platform::OpenDirectoryAt(side.source.dirFd, side.source.name);
    platform::UniqueFd targetDir;
    if (created)
        targetDir = platform::OpenDirectoryAt(side.target.dirFd, side.target.name);
    bool enumerated = false;
    if (sourceDir.Valid()) {
        platform::DirectoryNames names = platform::ReadNames(sourceDir.Get());
        enumerated = names.error == 0;
        for (const std::string &name : names.names) {
            if (progress_.Stopped())
                break;
            TransferObject({{sourceDir.Get(), name, ChildPath(side.source.path, name)},
                            {targetDir.Get(), name, ChildPath(side.target.path, name)}});
        }
    }
    DeleteCopiedSources(targetDir.Valid() ? targetDir.Get() : side.target.dirFd);
    FinishDirectory(side, status, created, enumerated);
}

// The walk would enter its own output and go on until the disk is full.
bool TreeTransfer::RefuseOwnSubtree(const Side &side)
{
    struct stat source {};
    if (side.target.dirFd < 0 || platform::StatAt(side.source.dirFd, side.source.name, source) != 0)
        return false;
    if (!platform::LiesWithin(side.target.dirFd, source.st_dev, source.st_ino))
        return false;
    std::string text = (kind_ == Copy ? "Adresár nie je možné kopírovať do seba samého: "
                                      : "Adresár nie je možné presunúť do seba samého: ") +
                       side.target.path;
    report_.Log(text);
    report_.Message(text, kind_ == Copy ? "Chyba kopírovania" : "Chyba presúvania");
    return true;
}

void TreeTransfer::FinishDirectory(const Side &side, const struct stat &status, bool created, bool enumerated)
{
    if (created && S_ISDIR(status.st_mode))
        platform::KeepDirectoryLook(side.target.dirFd, side.target.name, status);
    if (kind_ == Move && created && enumerated && !progress_.Stopped())
        platform::RemoveDirectoryAt(side.source.dirFd, side.source.name);
}

// A move's source goes only after its copy is safely written: the target's
// file system is flushed first, and if that fails the sources stay.
void TreeTransfer::DeleteCopiedSources(int targetDirFd)
{
    if (copiedSources_.empty())
        return;
    if (platform::FlushFileSystem(targetDirFd) == 0)
        for (const CopiedSource &source : copiedSources_)
            platform::DeleteFileAt(source.dirFd, source.name);
    copiedSources_.clear();
}
