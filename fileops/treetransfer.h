#pragma once

#include "fileops/conflicts.h"
#include "fileops/copiedlinks.h"
#include "fileops/location.h"
#include "fileops/operationreport.h"
#include "fileops/progress.h"
#include "platform/filecopy.h"

#include <optional>
#include <set>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace platform {
class DirectoryChain;
}

// Copies or moves files and whole directory trees, never over anything that
// exists: an existing target file makes that file fail, an existing target
// directory makes the whole directory be skipped. Every step goes to the log.
// The walk keeps its place in a list of its own and holds a bounded number
// of directories open, so a tree of any depth goes. It never enters the
// directory it copies into, one it created itself, or one already on its
// way down (a loop of bind mounts). Names of one file within one operation
// arrive as links of one copy.
//
// A move takes each object it is given whole within one file system, by one
// rename (a directory with its whole tree, told in one line). Otherwise it
// goes object by object: a file by a rename where one goes, else by a copy
// whose source is deleted only once the copy is complete, closed and
// flushed to its disk, and only while the source is still the object
// copied, unchanged.
class TreeTransfer {
public:
    TreeTransfer(OperationReport &report, OperationProgress &progress);
    ~TreeTransfer();

    // Copies or moves one file, or one directory with its subtree; source
    // and target are full paths without a trailing separator.
    void CopyTree(const std::string &source, const std::string &target);
    void MoveTree(const std::string &source, const std::string &target);

    // From now on an object whose target exists is handled as resolver
    // decides instead of failing (a file) or being skipped (a directory).
    // Without asking, an object that is its own target, or lies inside it,
    // is copied beside it under a free name, or not moved.
    void ResolveConflictsWith(ConflictResolver resolver) { resolver_ = std::move(resolver); }

    // What came of the objects so far: failure lines and the first few of
    // them, and the objects copied or moved.
    int64_t Failures() const { return failures_; }
    const std::vector<std::string> &FirstFailures() const { return firstFailures_; }
    int64_t Transferred() const { return transferred_; }

private:
    enum Kind { Copy, Move };
    struct Side {
        WalkObject source, target;
    };
    // Sources of completed copies in one directory, deleted once the copies
    // are on disk.
    struct CopiedSource {
        std::string name;
        std::string route;   // "source do target" for the log
        struct stat copied;  // the source as its copy began
    };
    using CopiedSources = std::vector<CopiedSource>;
    // A directory being transferred: its entries, read whole, and how far.
    struct Level {
        Side side;
        struct stat status {};  // of the source directory
        bool created = false;   // the target was made (or merged into) and entered
        bool merged = false;    // the target existed, and keeps its own look
        bool enumerated = false;
        std::vector<std::string> names;
        size_t next = 0;
        CopiedSources copied;
    };
    struct Walk;

    void Transfer(const std::string &source, const std::string &target);
    void TransferTree(const Side &side, const struct stat &status);
    void TransferChild(Walk &walk, Level &level);
    void BeginDirectory(Walk &walk, Side side, const struct stat &status);
    void EnterTarget(Walk &walk, const Side &side, bool merge, Level &level);
    void FinishDirectory(Walk &walk);
    void TransferFile(Side side, const struct stat *status, CopiedSources &copied);
    bool ResolveExisting(Side &side, bool sourceIsDirectory, bool &merge);
    std::optional<ConflictOutcome> OwnConflict(const Side &side, const struct stat &source,
                                               const struct stat &there) const;
    void LogFailure(const std::string &line);
    int CopyOrLink(const Side &side, const struct stat *status, platform::CopyOutcome &outcome);
    int MoveByRename(const Side &side, const struct stat &status);
    bool MoveWholeByRename(const Side &side, const struct stat &source);
    void CountWalkedInstead(const Side &side, const struct stat &source);
    bool RefuseOwnSubtree(const Side &side, const struct stat &source, bool top, const platform::DirectoryChain &walked);
    void DeleteCopiedSources(CopiedSources &copied, int sourceDirFd, int targetDirFd);
    bool DeleteSource(CopiedSource &source, int sourceDirFd, const struct stat &now);
    bool CanRename(dev_t from, dev_t to) const;
    // "Nepodarilo sa kopírovať/presunúť " + route, with the reason for
    // error unless it is 0 (the line before told it).
    std::string FailureLine(const std::string &route, int error = 0) const;
    static std::string LookNotKeptLine(const Side &side);
    static std::string CutLine(const Side &side);
    static std::string Route(const Side &side);  // "source do target"

    Kind kind_ = Copy;
    OperationReport &report_;
    OperationProgress &progress_;
    platform::FileCopier copier_;
    CopiedLinks links_;
    // Directories a copy never enters: the ones copied into and the ones
    // this operation made.
    std::set<std::pair<dev_t, ino_t>> targets_;
    // Files of which a name was deleted by this operation: the change time
    // that deletion gave them is not a change of their own.
    std::set<std::pair<dev_t, ino_t>> namesDeleted_;
    std::vector<std::pair<dev_t, dev_t>> noRename_;
    ConflictResolver resolver_;
    int64_t failures_ = 0, transferred_ = 0;
    std::vector<std::string> firstFailures_;
};
