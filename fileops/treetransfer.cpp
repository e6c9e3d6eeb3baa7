#include "fileops/treetransfer.h"

#include "fileops/texts.h"
#include "fileops/viewtargets.h"
#include "platform/fileattributes.h"
#include "platform/fstree.h"
#include "platform/keeplook.h"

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

// Whether this user may access the object with the given access bits
// (R_OK, W_OK, X_OK), looked up without a system call where its status
// tells.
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

constexpr int DirectoryAccess = R_OK | W_OK | X_OK;

// Whether a rename may stand for the copy and delete of this non-directory
// object: a link, or a file, FIFO or device node that no other name shares,
// not read-only, and for a file one this user may read.
bool RenameStandsForMove(int dirFd, const std::string &name, const struct stat &status)
{
    if (S_ISLNK(status.st_mode))
        return true;
    bool node = S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode);
    return (S_ISREG(status.st_mode) || node) && status.st_nlink == 1 &&
           !(platform::WalkAttributes(status) & AttrReadOnly) && (node || MayAccess(dirFd, name, status, R_OK));
}

}  // namespace

TreeTransfer::TreeTransfer(OperationReport &report, OperationProgress &progress)
    : report_(report), progress_(progress)
{
}

TreeTransfer::~TreeTransfer() = default;

void TreeTransfer::CopyTree(const std::string &source, const std::string &target)
{
    kind_ = Copy;
    Transfer(source, target);
}

void TreeTransfer::MoveTree(const std::string &source, const std::string &target)
{
    kind_ = Move;
    Transfer(source, target);
}

// A directory deletes the sources of its moved files itself; a single
// file's source goes here.
void TreeTransfer::Transfer(const std::string &source, const std::string &target)
{
    ParentOf from = OpenParentOf(source);
    ParentOf to = OpenParentOf(target);
    Side side{from.Object(source), to.Object(target)};
    TransferObject(side, true);
    DeleteCopiedSources(side.target.dirFd);
}

// A source that cannot be looked at (it vanished) fails as a file that
// cannot be copied; it does not become an empty directory.
void TreeTransfer::TransferObject(const Side &side, bool top)
{
    struct stat status {};
    bool known = platform::StatAt(side.source.dirFd, side.source.name, status) == 0;
    if (known && S_ISDIR(status.st_mode))
        TransferDirectory(side, status, top);
    else
        TransferFile(side, known ? &status : nullptr);
}

// status is null for a source that cannot be looked at: its copy fails.
void TreeTransfer::TransferFile(const Side &side, const struct stat *status)
{
    if (status && S_ISSOCK(status->st_mode)) {
        report_.Log(RefusalLine(side.source.path));  // bound to its program, it means nothing elsewhere
        return;
    }
    const std::string route = side.source.path + FileOpsText::tr(" do ").toStdString() + side.target.path;
    report_.Log((kind_ == Copy ? FileOpsText::tr("Kopírovanie z ") : FileOpsText::tr("Presúvanie z ")).toStdString() + route);
    progress_.StartObject(side.source.path);
    int64_t size = status && S_ISREG(status->st_mode) ? int64_t(status->st_size) : 0;
    int error = kind_ == Move && status ? MoveByRename(side, *status) : ENOTSUP;
    if (error == 0) {
        progress_.FinishFile(size);
        return;
    }
    platform::CopyOutcome outcome;
    if (error != EEXIST) {
        auto copied = [this](int64_t done) {
            progress_.CopiedBytes(done);
            return !progress_.Stopped();
        };
        error = status ? copier_.Copy(*status, side.source.dirFd, side.source.name, side.target.dirFd,
                                      side.target.name, copied, &outcome)
                       : copier_.Copy(side.source.dirFd, side.source.name, side.target.dirFd, side.target.name,
                                      copied, &outcome);
    }
    progress_.FinishFile(error ? 0 : size);
    if (!error && !outcome.lookKept)
        report_.Log(LookNotKeptLine(side));
    if (error || (kind_ == Move && !outcome.lookKept)) {
        report_.Log((kind_ == Copy ? FileOpsText::tr("Nepodarilo sa kopírovať ") : FileOpsText::tr("Nepodarilo sa presunúť "))
                        .toStdString() +
                    route);
        return;
    }
    if (kind_ == Move)
        copiedSources_.push_back({side.source.dirFd, side.source.name, route, outcome.source});
}

// A rename stands for a copy and a delete only where both would succeed and
// leave the same. Returns 0 when renamed, EEXIST when the target exists
// (which the copy would have failed on too), else why not.
int TreeTransfer::MoveByRename(const Side &side, const struct stat &status)
{
    struct stat targetDir {};
    if (side.target.dirFd < 0 || fstat(side.target.dirFd, &targetDir) != 0)
        return EBADF;
    if (!CanRename(status.st_dev, targetDir.st_dev))
        return EXDEV;
    if (!RenameStandsForMove(side.source.dirFd, side.source.name, status))
        return ENOTSUP;
    return Rename(side, status.st_dev, targetDir.st_dev);
}

// Renames source to target; a pair of file systems that turns out not to
// take renames between them is not tried again.
int TreeTransfer::Rename(const Side &side, dev_t from, dev_t to)
{
    int error = platform::RenameNoReplaceAt(side.source.dirFd, side.source.name, side.target.dirFd, side.target.name);
    if (error == EXDEV)
        noRename_.emplace_back(from, to);
    return error;
}

bool TreeTransfer::CanRename(dev_t from, dev_t to) const
{
    return std::find(noRename_.begin(), noRename_.end(), std::make_pair(from, to)) == noRename_.end();
}

void TreeTransfer::TransferDirectory(const Side &side, const struct stat &status, bool top)
{
    if (IsDirectory(side.target.dirFd, side.target.name)) {
        report_.Log(FileOpsText::tr("Koncový adresár existuje - nie je možné vytvoriť").toStdString());
        return;
    }
    if (top && RefuseOwnSubtree(side, status))
        return;
    report_.Log(FileOpsText::tr("Bude vytvorený adresár - ").toStdString() + side.target.path);
    if (kind_ == Move && MoveWholeByRename(side, status))
        return;
    bool created = platform::CreateDirectoryAt(side.target.dirFd, side.target.name) == 0;
    if (!created) {
        std::string text = FileOpsText::tr("Nepodarilo sa vytvoriť adresár - ").toStdString() + side.target.path;
        report_.Log(text);
        report_.Message(text, FileOpsText::tr("Chyba vytvorenia").toStdString());
    }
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
                            {targetDir.Get(), name, ChildPath(side.target.path, name)}},
                           false);
        }
    }
    DeleteCopiedSources(targetDir.Valid() ? targetDir.Get() : side.target.dirFd);
    FinishDirectory(side, status, sourceDir.Get(), targetDir.Get(), enumerated);
}

bool TreeTransfer::MoveWholeByRename(const Side &side, const struct stat &source)
{
    struct stat targetDir {};
    if (side.target.dirFd < 0 || fstat(side.target.dirFd, &targetDir) != 0 || source.st_dev != targetDir.st_dev ||
        !CanRename(source.st_dev, targetDir.st_dev) ||
        !MayAccess(side.source.dirFd, side.source.name, source, DirectoryAccess))
        return false;
    platform::UniqueFd dir = platform::OpenDirectoryAt(side.source.dirFd, side.source.name);
    std::vector<std::string> lines;
    int64_t files = 0, bytes = 0;
    if (!dir.Valid() || !SurveyForRename(dir.Get(), side.source.path, side.target.path, source.st_dev, lines, files, bytes))
        return false;
    if (Rename(side, source.st_dev, targetDir.st_dev) != 0)
        return false;
    for (const std::string &line : lines)
        report_.Log(line);
    progress_.FinishFiles(side.source.path, files, bytes);
    return true;
}

// Walks the tree as the move would and tells whether each of its objects
// would move: directories this user may read, write and search on the same
// file system, and objects a rename may stand for. lines gets the walk's
// log lines in its order.
bool TreeTransfer::SurveyForRename(int dirFd, const std::string &source, const std::string &target, dev_t device,
                                   std::vector<std::string> &lines, int64_t &files, int64_t &bytes)
{
    platform::DirectoryNames names = platform::ReadNames(dirFd);
    if (names.error)
        return false;
    for (const std::string &name : names.names) {
        struct stat status {};
        if (platform::StatAt(dirFd, name, status) != 0)
            return false;
        std::string from = ChildPath(source, name), to = ChildPath(target, name);
        if (S_ISDIR(status.st_mode)) {
            if (status.st_dev != device || !MayAccess(dirFd, name, status, DirectoryAccess))
                return false;
            lines.push_back(FileOpsText::tr("Bude vytvorený adresár - ").toStdString() + to);
            platform::UniqueFd child = platform::OpenDirectoryAt(dirFd, name);
            if (!child.Valid() || !SurveyForRename(child.Get(), from, to, device, lines, files, bytes))
                return false;
            continue;
        }
        if (!RenameStandsForMove(dirFd, name, status))
            return false;
        lines.push_back(FileOpsText::tr("Presúvanie z ").toStdString() + from + FileOpsText::tr(" do ").toStdString() +
                        to);
        ++files;
        bytes += S_ISREG(status.st_mode) ? int64_t(status.st_size) : 0;
    }
    return true;
}

// The walk would enter its own output and go on until the disk is full.
bool TreeTransfer::RefuseOwnSubtree(const Side &side, const struct stat &source)
{
    if (side.target.dirFd < 0)
        return false;
    if (!platform::LiesWithin(side.target.dirFd, source.st_dev, source.st_ino))
        return false;
    std::string text = (kind_ == Copy ? FileOpsText::tr("Adresár nie je možné kopírovať do seba samého: ")
                                      : FileOpsText::tr("Adresár nie je možné presunúť do seba samého: "))
                           .toStdString() +
                       side.target.path;
    report_.Log(text);
    report_.Message(text, (kind_ == Copy ? FileOpsText::tr("Chyba kopírovania") : FileOpsText::tr("Chyba presúvania"))
                              .toStdString());
    return true;
}

void TreeTransfer::FinishDirectory(const Side &side, const struct stat &status, int sourceFd, int targetFd,
                                   bool enumerated)
{
    bool created = targetFd >= 0;
    struct stat now {};
    if (created && sourceFd >= 0 && fstat(targetFd, &now) == 0 &&
        !platform::KeepLook(sourceFd, status, targetFd, now).whole)
        report_.Log(LookNotKeptLine(side));
    if (kind_ == Move && created && enumerated && !progress_.Stopped())
        platform::RemoveDirectoryAt(side.source.dirFd, side.source.name);
}

// A move's source goes only after its copy is safely written: the target's
// file system is flushed first, and if that fails the sources stay. A source
// that is no longer the object copied, as it was then (another program
// saved over it or wrote to it meanwhile), stays too, and is not moved.
void TreeTransfer::DeleteCopiedSources(int targetDirFd)
{
    if (copiedSources_.empty())
        return;
    if (platform::FlushFileSystem(targetDirFd) == 0)
        for (const CopiedSource &source : copiedSources_) {
            struct stat now {};
            if (platform::StatAt(source.dirFd, source.name, now) != 0)
                continue;
            if (platform::SameUnchanged(source.copied, now))
                platform::DeleteFileAt(source.dirFd, source.name, now);
            else
                report_.Log(FileOpsText::tr("Nepodarilo sa presunúť ").toStdString() + source.route);
        }
    copiedSources_.clear();
}

std::string TreeTransfer::LookNotKeptLine(const Side &side)
{
    return FileOpsText::tr("Nepodarilo sa preniesť atribúty z ").toStdString() + side.source.path +
           FileOpsText::tr(" do ").toStdString() + side.target.path;
}
