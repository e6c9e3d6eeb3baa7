#include "fileops/treetransfer.h"

#include "fileops/failurereason.h"
#include "fileops/texts.h"
#include "fileops/treetotals.h"
#include "fileops/viewtargets.h"
#include "platform/dirchain.h"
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

std::pair<dev_t, ino_t> IdentityOf(const struct stat &status)
{
    return {status.st_dev, status.st_ino};
}

}  // namespace

// The two sides of a directory walk: the source directories and the target
// directories made for them, down to the innermost level.
struct TreeTransfer::Walk {
    platform::DirectoryChain sources, targets;
    std::vector<Level> levels;
    Walk(int sourceBase, int targetBase) : sources(sourceBase), targets(targetBase) {}
    // Where the entries of the innermost level go; -1 when its target
    // directory could not be made.
    int TargetFd() const { return levels.empty() || levels.back().created ? targets.Innermost() : -1; }
};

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

// A source that cannot be looked at (it vanished) fails as a file that
// cannot be copied; it does not become an empty directory. A directory
// deletes the sources of its moved files itself; a single file's source
// goes here.
void TreeTransfer::Transfer(const std::string &source, const std::string &target)
{
    ParentOf from = OpenParentOf(source);
    ParentOf to = OpenParentOf(target);
    Side side{from.Object(source), to.Object(target)};
    struct stat into {};
    if (to.dir.Valid() && fstat(to.dir.Get(), &into) == 0)
        targets_.insert(IdentityOf(into));
    struct stat status {};
    bool known = platform::StatAt(side.source.dirFd, side.source.name, status) == 0;
    if (known && S_ISDIR(status.st_mode)) {
        TransferTree(side, status);
        return;
    }
    CopiedSources copied;
    TransferFile(side, known ? &status : nullptr, copied);
    DeleteCopiedSources(copied, side.source.dirFd, side.target.dirFd);
}

void TreeTransfer::TransferTree(const Side &side, const struct stat &status)
{
    Walk walk(side.source.dirFd, side.target.dirFd);
    BeginDirectory(walk, side, status);
    while (!walk.levels.empty()) {
        Level &level = walk.levels.back();
        if (level.next < level.names.size() && !progress_.Stopped())
            TransferChild(walk, level);
        else
            FinishDirectory(walk);
    }
}

void TreeTransfer::TransferChild(Walk &walk, Level &level)
{
    const std::string name = level.names[level.next++];
    Side child{{walk.sources.Innermost(), name, ChildPath(level.side.source.path, name)},
               {walk.TargetFd(), name, ChildPath(level.side.target.path, name)}};
    struct stat status {};
    bool known = platform::StatAt(child.source.dirFd, child.source.name, status) == 0;
    if (known && S_ISDIR(status.st_mode))
        BeginDirectory(walk, child, status);
    else
        TransferFile(child, known ? &status : nullptr, level.copied);
}

// Makes the target directory (or, to merge, takes the one there) and enters
// both, or tells why not. A source directory that cannot be read whole
// fails as not copied; what was read of it is still copied.
void TreeTransfer::BeginDirectory(Walk &walk, Side side, const struct stat &status)
{
    bool merge = false;
    if (resolver_) {
        if (!ResolveExisting(side, true, merge))
            return;
    } else if (IsDirectory(side.target.dirFd, side.target.name)) {
        report_.Log(FileOpsText::tr("Koncový adresár existuje - nie je možné vytvoriť").toStdString());
        return;
    }
    const bool top = walk.levels.empty();
    if (RefuseOwnSubtree(side, status, top, walk.sources))
        return;
    if (kind_ == Move && top && !merge && MoveWholeByRename(side, status))
        return;
    report_.Log((merge ? FileOpsText::tr("Bude doplnený adresár - ") : FileOpsText::tr("Bude vytvorený adresár - "))
                    .toStdString() +
                side.target.path);
    if (kind_ == Move && top)
        CountWalkedInstead(side, status);
    Level level;
    level.side = side;
    level.status = status;
    level.merged = merge;
    EnterTarget(walk, side, merge, level);
    if (int error = walk.sources.Enter(side.source.name)) {
        LogFailure(FailureLine(Route(side), error));
        if (level.created) {
            walk.targets.Leave();
            if (!merge)
                platform::KeepLookAt(status, walk.TargetFd(), side.target.name);
        }
        return;
    }
    platform::DirectoryNames names = platform::ReadNames(walk.sources.Innermost());
    level.enumerated = names.error == 0;
    if (!level.enumerated)
        LogFailure(FailureLine(Route(side), names.error));
    level.names = std::move(names.names);
    walk.levels.push_back(std::move(level));
}

// A directory that cannot be made is told with a box; the walk goes on
// into it, each entry failing.
void TreeTransfer::EnterTarget(Walk &walk, const Side &side, bool merge, Level &level)
{
    if (!merge && platform::CreateDirectoryAt(side.target.dirFd, side.target.name) != 0) {
        std::string text = FileOpsText::tr("Nepodarilo sa vytvoriť adresár - ").toStdString() + side.target.path;
        LogFailure(text);
        report_.Message(text, FileOpsText::tr("Chyba vytvorenia").toStdString());
    } else if (walk.targets.Enter(side.target.name) == 0) {
        level.created = true;
        targets_.insert(IdentityOf(walk.targets.InnermostStatus()));
        transferred_ += merge ? 0 : 1;
    }
}

// The copied sources of the innermost directory go, its target takes the
// look of its source, and a moved directory is removed: one that cannot be
// (it gained entries meanwhile, or some did not move) stays, and says why.
void TreeTransfer::FinishDirectory(Walk &walk)
{
    Level &level = walk.levels.back();
    int sourceFd = walk.sources.Innermost(), targetFd = walk.TargetFd();
    DeleteCopiedSources(level.copied, sourceFd, targetFd);
    struct stat now {};
    if (level.created && !level.merged && fstat(targetFd, &now) == 0 &&
        !platform::KeepLook(sourceFd, level.status, targetFd, now).whole)
        report_.Log(LookNotKeptLine(level.side));
    bool remove = kind_ == Move && level.created && level.enumerated && !progress_.Stopped();
    const std::string name = level.side.source.name;
    const std::string route = Route(level.side);
    if (level.created)
        walk.targets.Leave();
    walk.levels.pop_back();
    // A directory around that is lost fails every entry still to come, and
    // its own removal.
    walk.sources.Leave();
    if (!remove)
        return;
    if (int error = platform::RemoveDirectoryAt(walk.sources.Innermost(), name))
        LogFailure(FailureLine(route, error));
}

// status is null for a source that cannot be looked at: its copy fails.
void TreeTransfer::TransferFile(Side side, const struct stat *status, CopiedSources &copied)
{
    if (status && S_ISSOCK(status->st_mode)) {
        report_.Log(RefusalLine(side.source.path));  // bound to its program, it means nothing elsewhere
        return;
    }
    bool merge = false;
    if (resolver_ && !ResolveExisting(side, false, merge))
        return;
    const std::string route = Route(side);
    report_.Log((kind_ == Copy ? FileOpsText::tr("Kopírovanie z ") : FileOpsText::tr("Presúvanie z ")).toStdString() +
                route);
    progress_.StartObject(side.source.path);
    int64_t size = status && S_ISREG(status->st_mode) ? int64_t(status->st_size) : 0;
    int error = kind_ == Move && status ? MoveByRename(side, *status) : ENOTSUP;
    if (error == 0) {
        progress_.FinishFile(size);
        ++transferred_;
        return;
    }
    platform::CopyOutcome outcome;
    if (error != EEXIST)
        error = CopyOrLink(side, status, outcome);
    progress_.FinishFile(error ? 0 : size);
    if (!error && !outcome.lookKept)
        report_.Log(LookNotKeptLine(side));
    if (!error && outcome.cut)
        report_.Log(CutLine(side));
    if (error) {
        LogFailure(FailureLine(route, error));
        return;
    }
    if (kind_ == Move && !outcome.lookKept) {
        LogFailure(FailureLine(route));
        return;
    }
    ++transferred_;
    if (kind_ == Move)
        copied.push_back({side.source.name, route, outcome.source});
}

// A further name of a file copied before becomes a link of that copy;
// anything else is copied.
int TreeTransfer::CopyOrLink(const Side &side, const struct stat *status, platform::CopyOutcome &outcome)
{
    if (const CopiedLinks::Copy *copy = status ? links_.Find(*status) : nullptr) {
        outcome.source = copy->source;
        int error = platform::LinkAgainAt(copy->fd.Get(), side.target.dirFd, side.target.name);
        if (error == 0 || error == EEXIST) {
            if (error == 0)
                links_.Linked(*status);
            return error;
        }
    }
    auto copied = [this](int64_t done) {
        progress_.CopiedBytes(done);
        return !progress_.Stopped();
    };
    int error = status ? copier_.Copy(*status, side.source.dirFd, side.source.name, side.target.dirFd,
                                      side.target.name, copied, &outcome)
                       : copier_.Copy(side.source.dirFd, side.source.name, side.target.dirFd, side.target.name,
                                      copied, &outcome);
    if (error == 0)
        links_.Remember(outcome.source, side.target.dirFd, side.target.name);
    return error;
}

// Within one file system an object moves by one rename, as a whole. Returns
// 0 when renamed, EEXIST when the target exists (which the copy would have
// failed on too), else why not.
int TreeTransfer::MoveByRename(const Side &side, const struct stat &status)
{
    struct stat targetDir {};
    if (side.target.dirFd < 0 || fstat(side.target.dirFd, &targetDir) != 0)
        return EBADF;
    if (!CanRename(status.st_dev, targetDir.st_dev))
        return EXDEV;
    int error = platform::RenameNoReplaceAt(side.source.dirFd, side.source.name, side.target.dirFd, side.target.name);
    if (error == EXDEV)  // a pair of file systems not tried again
        noRename_.emplace_back(status.st_dev, targetDir.st_dev);
    return error;
}

bool TreeTransfer::CanRename(dev_t from, dev_t to) const
{
    return std::find(noRename_.begin(), noRename_.end(), std::make_pair(from, to)) == noRename_.end();
}

// A directory moved by one rename is one object, told by one line.
bool TreeTransfer::MoveWholeByRename(const Side &side, const struct stat &source)
{
    if (MoveByRename(side, source) != 0)
        return false;
    report_.Log(FileOpsText::tr("Presúvanie z ").toStdString() + Route(side));
    progress_.StartObject(side.source.path);
    progress_.FinishFile(0);
    ++transferred_;
    return true;
}

// A directory the move's totals counted as one object, walked object by
// object after all, adds its files to the total.
void TreeTransfer::CountWalkedInstead(const Side &side, const struct stat &source)
{
    struct stat targetDir {};
    if (side.target.dirFd >= 0 && fstat(side.target.dirFd, &targetDir) == 0 && MoveCountsAsOne(source, targetDir))
        progress_.GrowTotal(CountTreeAt(side.source.dirFd, side.source.name, false).files - 1);
}

// The walk would enter its own output and go on until the disk is full: a
// top directory the target lies in, or any directory this operation copies
// into or made, or one already on the way down (a loop of bind mounts).
bool TreeTransfer::RefuseOwnSubtree(const Side &side, const struct stat &source, bool top,
                                    const platform::DirectoryChain &walked)
{
    bool own = targets_.count(IdentityOf(source)) > 0 || walked.Holds(source.st_dev, source.st_ino) ||
               (top && side.target.dirFd >= 0 && platform::LiesWithin(side.target.dirFd, source.st_dev, source.st_ino));
    if (!own)
        return false;
    std::string text = (kind_ == Copy ? FileOpsText::tr("Adresár nie je možné kopírovať do seba samého: ")
                                      : FileOpsText::tr("Adresár nie je možné presunúť do seba samého: "))
                           .toStdString() +
                       side.target.path;
    LogFailure(text);
    report_.Message(text, (kind_ == Copy ? FileOpsText::tr("Chyba kopírovania") : FileOpsText::tr("Chyba presúvania"))
                              .toStdString());
    return true;
}

// A move's source goes only after its copy is safely written: the target's
// file system is flushed first, and if that fails the sources stay. A source
// that is no longer the object copied, as it was then (another program
// saved over it or wrote to it meanwhile), stays too, and so does one that
// cannot be deleted (a read-only file): each is told as not moved.
void TreeTransfer::DeleteCopiedSources(CopiedSources &copied, int sourceDirFd, int targetDirFd)
{
    if (copied.empty())
        return;
    const int flushed = platform::FlushFileSystem(targetDirFd);
    for (CopiedSource &source : copied) {
        struct stat now {};
        if (flushed) {
            LogFailure(FailureLine(source.route, flushed));
        } else if (int error = platform::StatAt(sourceDirFd, source.name, now)) {
            if (error != ENOENT)  // its directory was lost on the way back up
                LogFailure(FailureLine(source.route, error));
        } else if (DeleteSource(source, sourceDirFd, now)) {
            if (now.st_nlink > 1)
                namesDeleted_.insert(IdentityOf(now));
        }
    }
    copied.clear();
}

// Deletes a copied source that is still as it was copied; false, told,
// when it stays.
bool TreeTransfer::DeleteSource(CopiedSource &source, int sourceDirFd, const struct stat &now)
{
    if (namesDeleted_.count(IdentityOf(now)))
        source.copied.st_ctim = now.st_ctim;
    int error = platform::SameUnchanged(source.copied, now) ? platform::DeleteFileAt(sourceDirFd, source.name, now)
                                                            : platform::SourceChanged;
    if (error)
        LogFailure(FailureLine(source.route, error));
    return error == 0;
}

// Asks what to do with an object whose target exists; false when the
// object is to be left. A new name the answer gives goes into side.
bool TreeTransfer::ResolveExisting(Side &side, bool sourceIsDirectory, bool &merge)
{
    struct stat there {}, source {};
    if (side.target.dirFd < 0 || platform::StatAt(side.target.dirFd, side.target.name, there) != 0)
        return true;
    platform::StatAt(side.source.dirFd, side.source.name, source);
    bool directories = sourceIsDirectory && S_ISDIR(there.st_mode);
    std::optional<ConflictOutcome> own = OwnConflict(side, source, there);
    ConflictOutcome outcome = own ? *own : resolver_(side.source, side.target, directories);
    switch (outcome.kind) {
    case ConflictOutcome::Proceed:
        return true;
    case ConflictOutcome::Rename:
        side.target.path = SplitAtLastSeparator(side.target.path).directory + outcome.name;
        side.target.name = outcome.name;
        return true;
    case ConflictOutcome::Merge:
        merge = directories;
        if (merge)
            return true;
        outcome.error = EEXIST;
        break;
    case ConflictOutcome::Skip:
        report_.Log(FileOpsText::tr("Vynechané, v cieli už existuje: ").toStdString() + side.target.path);
        return false;
    case ConflictOutcome::Cancel:
        progress_.Stop();
        return false;
    case ConflictOutcome::Fail:
        break;
    }
    LogFailure(FailureLine(Route(side), outcome.error));
    return false;
}

// An object that is its own target, or lies inside it, is not asked about:
// a copy goes beside it under a free name, a move leaves it.
std::optional<ConflictOutcome> TreeTransfer::OwnConflict(const Side &side, const struct stat &source,
                                                         const struct stat &there) const
{
    bool own = IdentityOf(source) == IdentityOf(there) ||
               (S_ISDIR(there.st_mode) && platform::LiesWithin(side.source.dirFd, there.st_dev, there.st_ino));
    if (!own)
        return std::nullopt;
    if (kind_ == Move)
        return ConflictOutcome{ConflictOutcome::Skip, "", 0};
    return ConflictOutcome{ConflictOutcome::Rename, FreeNameBeside(side.target.dirFd, side.target.name), 0};
}

void TreeTransfer::LogFailure(const std::string &line)
{
    constexpr size_t MostKept = 3;
    report_.Log(line);
    ++failures_;
    if (firstFailures_.size() < MostKept)
        firstFailures_.push_back(line);
}

std::string TreeTransfer::FailureLine(const std::string &route, int error) const
{
    std::string line =
        (kind_ == Copy ? FileOpsText::tr("Nepodarilo sa kopírovať ") : FileOpsText::tr("Nepodarilo sa presunúť "))
            .toStdString() +
        route;
    return error ? WithReason(line, error) : line;
}

std::string TreeTransfer::LookNotKeptLine(const Side &side)
{
    return FileOpsText::tr("Nepodarilo sa preniesť atribúty z ").toStdString() + Route(side);
}

std::string TreeTransfer::CutLine(const Side &side)
{
    return FileOpsText::tr("Súbor systému bez udanej veľkosti, skopírovaných len prvých %1 MiB: ")
               .arg(platform::PseudoFileBound >> 20)
               .toStdString() +
           Route(side);
}

std::string TreeTransfer::Route(const Side &side)
{
    return side.source.path + FileOpsText::tr(" do ").toStdString() + side.target.path;
}
