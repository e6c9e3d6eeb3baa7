#pragma once

#include "fileops/location.h"
#include "fileops/operationreport.h"
#include "fileops/progress.h"
#include "platform/filecopy.h"

#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

// Copies or moves files and whole directory trees, never over anything that
// exists: an existing target file makes that file fail, an existing target
// directory makes the whole directory be skipped. Every step goes to the log.
//
// A move takes each file whole: within one file system by a rename where
// the copy and delete it stands for would leave the same (a file that is
// not read-only, readable, not linked from elsewhere, or a link), otherwise
// by a copy whose source is deleted only once the copy is complete, closed
// and flushed to its disk. A directory whose every object would move that
// way goes by one rename, with the log lines of the walk it stands for.
class TreeTransfer {
public:
    TreeTransfer(OperationReport &report, OperationProgress &progress);
    ~TreeTransfer();

    // Copies or moves one file, or one directory with its subtree; source
    // and target are full paths without a trailing separator.
    void CopyTree(const std::string &source, const std::string &target);
    void MoveTree(const std::string &source, const std::string &target);

private:
    enum Kind { Copy, Move };
    void Transfer(const std::string &source, const std::string &target);
    struct Side {
        WalkObject source, target;
    };
    void TransferObject(const Side &side, bool top);
    void TransferFile(const Side &side, const struct stat *status);
    int MoveByRename(const Side &side, const struct stat &status);
    int Rename(const Side &side, dev_t from, dev_t to);
    bool MoveWholeByRename(const Side &side, const struct stat &source);
    bool SurveyForRename(int dirFd, const std::string &source, const std::string &target, dev_t device,
                         std::vector<std::string> &lines, int64_t &files, int64_t &bytes);
    void TransferDirectory(const Side &side, const struct stat &status, bool top);
    bool RefuseOwnSubtree(const Side &side, const struct stat &source);
    void FinishDirectory(const Side &side, const struct stat &status, int sourceFd, int targetFd, bool enumerated);
    static std::string LookNotKeptLine(const Side &side);
    void DeleteCopiedSources(int targetDirFd);
    bool CanRename(dev_t from, dev_t to) const;

    Kind kind_ = Copy;
    OperationReport &report_;
    OperationProgress &progress_;
    platform::FileCopier copier_;
    // Sources of completed copies, deleted once the copies are on disk.
    struct CopiedSource {
        int dirFd;
        std::string name;
        std::string route;    // "source do target" for the log
        struct stat copied;   // the source as its copy began
    };
    std::vector<CopiedSource> copiedSources_;
    std::vector<std::pair<dev_t, dev_t>> noRename_;
};
