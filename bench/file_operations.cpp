// Times the file operations against the system tools on the same trees in
// one run, the two taking turns: copy of 10,000 small files and of one
// 1 GiB file against cp -a, delete of the 10,000-file tree against rm -rf,
// move within one file system against mv (and against our own copy of the
// same tree), and move across file systems (a RAM disk and the disk)
// against mv followed by sync -f on the target. Prints both times and their
// ratio for each (goals: the move across file systems at most 1.15, the
// move of 100,000 files within one file system at most 3);
// every tree is removed at the end.
//
// A tree of 100,000 files is copied, moved within one file system and
// across file systems and deleted too (LargeTree below); with --large-tree
// only that part runs, so that two builds of the program can be set against
// each other on it, and with --large-move-within only its move within one
// file system.
//
// bench_file_operations [--large-tree | --large-move-within] [DISK_DIR [RAM_DIR]]
//   (defaults: /var/tmp, /dev/shm)
#include "app/eventlog.h"
#include "bench/bench_common.h"
#include "bench/bench_directory.h"
#include "bench/keeping_report.h"
#include "bench/scratch_trees.h"
#include "fileops/copyormove.h"
#include "fileops/deletetree.h"
#include "fileops/treetotals.h"
#include "fileops/treetransfer.h"
#include "platform/displaytext.h"
#include "platform/fstree.h"
#include "platform/localclock.h"

#include <QElapsedTimer>
#include <QTime>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Writes every line into the program's own event log as the main window
// does (the line made visible, timed, appended to the log's store), its
// model told of new lines once per display refresh; the windows themselves
// are measured by bench_window_file_commands.
class ProgramLogReport : public KeepingReport {
public:
    ProgramLogReport() { sincePublished_.start(); }
    void Log(const std::string &line) override
    {
        store_.Append(LogLine(clock_.Now(), VisibleText(QString::fromStdString(line))));
        if (sincePublished_.elapsed() >= 16) {
            model_.Publish();
            sincePublished_.restart();
        }
    }

private:
    EventLogStore store_;
    LocalClock clock_;
    EventLogModel model_{store_, nullptr};
    QElapsedTimer sincePublished_;
};

// As the commands do it: the totals for the progress first, then the walk.
template <class Report = KeepingReport> void Ours(bool move, const std::string &from, const std::string &to)
{
    Report report;
    OperationProgress progress(report);
    SetTransferTotals(!move, {{from, to}}, progress);
    TreeTransfer transfer(report, progress);
    if (move)
        transfer.MoveTree(from, to);
    else
        transfer.CopyTree(from, to);
    if (report.messages) {
        std::fprintf(stderr, "the operation reported failures\n");
        std::exit(1);
    }
}

void OursDelete(const std::string &path)
{
    KeepingReport report;
    OperationProgress progress(report);
    progress.SetTotals(CountTrees({path}, false).files, 0);
    TreeDeleter(report, progress).DeleteTree(path);
}

void MakeBigFile(const std::string &path)
{
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::string block(1 << 20, '\0');
    for (size_t i = 0; i < block.size(); i += 4096)
        block[i] = char(i);
    for (int i = 0; i < 1024; ++i)
        if (write(fd, block.data(), block.size()) != ssize_t(block.size()))
            std::exit(1);
    close(fd);
}

struct Times {
    double ours = 0, theirs = 0;  // seconds, the middle of three runs each
};

// Ours and theirs take turns, three runs each, the first side changing
// from run to run (ours first, then theirs first, ...), so that a change
// in the machine's load or the caches left by the run before fall on both
// alike. Every run starts from the state prepare makes, written back to
// the disk first, and cleanUp undoes what it did.
Times Alternate(const std::function<void()> &prepare, const std::function<void()> &ours,
                const std::function<void()> &theirs, const std::function<void()> &cleanUp)
{
    std::vector<double> oursTimes, theirTimes;
    for (int run = 0; run < 3; ++run) {
        for (int turn = 0; turn < 2; ++turn) {
            const bool oursNow = (run + turn) % 2 == 0;
            prepare();
            sync();
            (oursNow ? oursTimes : theirTimes).push_back(Milliseconds(oursNow ? ours : theirs) / 1000);
            cleanUp();
        }
    }
    return {Median(oursTimes), Median(theirTimes)};
}

void Report(const char *what, const char *ourName, double ours, const char *theirName, double theirs)
{
    std::printf("%-44s %-12s %9.4f s   %-12s %9.4f s   ratio %.2f\n", what, ourName, ours, theirName, theirs,
                ours / theirs);
}

// --- A tree of 100,000 files: 100 directories of 10 directories of 100
// files of 1 KiB, where the walks' costs per object and per directory
// (identity checks, reopened directories) show.

void MakeLargeTree(const std::string &root)
{
    mkdir(root.c_str(), 0755);
    for (int d = 0; d < 100; ++d)
        MakeSmallFiles(root + "/part" + std::to_string(d), 10, 100);
}

// Moves a copy of the tree within the disk's file system, against mv.
void MoveLargeTreeWithin(const std::string &disk, const std::string &tree)
{
    const std::string copy = disk + "/large-copy", moved = disk + "/large-moved";
    auto makeCopy = [&] { RunTool({"cp", "-a", tree, copy}); };
    auto removeMoved = [&] { RunTool({"rm", "-rf", moved}); };
    const Times times =
        Alternate(makeCopy, [&] { Ours(true, copy, moved); }, [&] { RunTool({"mv", copy, moved}); }, removeMoved);
    Report("move within one file system, 100,000 files", "orvanto", times.ours, "mv", times.theirs);
    std::printf("  (goal for the move within one file system: at most 3)\n");
}

void LargeTree(const std::string &disk, const std::string &ram)
{
    const std::string tree = disk + "/large", copy = disk + "/large-copy";
    const std::string ramTree = ram + "/large", across = disk + "/large-across";
    MakeLargeTree(tree);
    auto none = [] {};
    auto removeCopy = [&] { RunTool({"rm", "-rf", copy}); };
    const Times copied = Alternate(none, [&] { Ours(false, tree, copy); }, [&] { RunTool({"cp", "-a", tree, copy}); },
                                   removeCopy);
    Report("copy, 100,000 files of 1 KiB (disk)", "orvanto", copied.ours, "cp -a", copied.theirs);

    MoveLargeTreeWithin(disk, tree);
    auto makeCopy = [&] { RunTool({"cp", "-a", tree, copy}); };

    auto makeRamTree = [&] { RunTool({"cp", "-a", tree, ramTree}); };
    auto removeAcross = [&] { RunTool({"rm", "-rf", across}); };
    const Times moved = Alternate(makeRamTree, [&] { Ours(true, ramTree, across); },
                                  [&] {
                                      RunTool({"mv", ramTree, across});
                                      RunTool({"sync", "-f", across});
                                  },
                                  removeAcross);
    Report("move RAM disk -> disk, 100,000 files", "orvanto", moved.ours, "mv; sync -f", moved.theirs);

    const Times deleted = Alternate(makeCopy, [&] { OursDelete(copy); }, [&] { RunTool({"rm", "-rf", copy}); }, none);
    Report("delete, 100,000 files (disk)", "orvanto", deleted.ours, "rm -rf", deleted.theirs);
    RunTool({"rm", "-rf", tree});
}

}  // namespace

int main(int argc, char **argv)
{
    const std::string only = argc > 1 && std::string(argv[1]).starts_with("--") ? argv[1] : "";
    if (!only.empty()) {
        --argc;
        ++argv;
    }
    const BenchDirectory diskDirectory(argc > 1 ? argv[1] : "/var/tmp");
    const BenchDirectory ramDirectory(argc > 2 ? argv[2] : "/dev/shm");
    const std::string disk = diskDirectory.Root();
    const std::string ram = ramDirectory.Root();
    platform::PrepareForTreeWalks();
    if (only == "--large-tree") {
        LargeTree(disk, ram);
        return 0;
    }
    if (only == "--large-move-within") {
        MakeLargeTree(disk + "/large");
        MoveLargeTreeWithin(disk, disk + "/large");
        return 0;
    }
    const std::string small = disk + "/small", big = disk + "/big.bin", copy = disk + "/copy";
    MakeSmallFiles(small, 100, 100);
    MakeBigFile(big);
    auto none = [] {};
    auto removeCopy = [&] { RunTool({"rm", "-rf", copy}); };

    // cp -a keeps what a copy of ours keeps: modes and times.
    const Times copy10k = Alternate(none, [&] { Ours(false, small, copy); }, [&] { RunTool({"cp", "-a", small, copy}); },
                                    removeCopy);
    Report("copy, 10,000 files of 1 KiB (disk)", "orvanto", copy10k.ours, "cp -a", copy10k.theirs);
    const Times copyLogged = Alternate(
        none, [&] { Ours<ProgramLogReport>(false, small, copy); }, [&] { RunTool({"cp", "-a", small, copy}); },
        removeCopy);
    Report("  the same, lines into the program's log", "orvanto", copyLogged.ours, "cp -a", copyLogged.theirs);

    const Times copyBig =
        Alternate(none, [&] { Ours(false, big, copy); }, [&] { RunTool({"cp", "-a", big, copy}); }, removeCopy);
    Report("copy, one 1 GiB file (disk)", "orvanto", copyBig.ours, "cp -a", copyBig.theirs);

    auto makeCopy = [&] { RunTool({"cp", "-a", small, copy}); };
    const Times delete10k = Alternate(makeCopy, [&] { OursDelete(copy); }, [&] { RunTool({"rm", "-rf", copy}); }, none);
    Report("delete, 10,000 files (disk)", "orvanto", delete10k.ours, "rm -rf", delete10k.theirs);

    const std::string moved = disk + "/moved";
    auto removeMoved = [&] { RunTool({"rm", "-rf", moved}); };
    const Times moveWithin =
        Alternate(makeCopy, [&] { Ours(true, copy, moved); }, [&] { RunTool({"mv", copy, moved}); }, removeMoved);
    Report("move within one file system, 10,000 files", "orvanto", moveWithin.ours, "mv", moveWithin.theirs);
    Report("  the same move against our copy", "move", moveWithin.ours, "copy", copy10k.ours);

    const Times moveBig = Alternate([&] { RunTool({"cp", "-a", big, copy}); }, [&] { Ours(true, copy, moved); },
                                    [&] { RunTool({"mv", copy, moved}); }, removeMoved);
    Report("  one 1 GiB file moved against its copy", "move", moveBig.ours, "copy", copyBig.ours);

    // A move across file systems of ours has the target written back to
    // the disk before the source goes (syncfs); mv followed by sync -f on
    // the target gives the same guarantee.
    const std::string ramTree = ram + "/small", across = disk + "/across";
    auto makeRamTree = [&] { RunTool({"cp", "-a", small, ramTree}); };
    auto removeAcross = [&] { RunTool({"rm", "-rf", across}); };
    auto mvAndSync = [&](const std::string &from) {
        RunTool({"mv", from, across});
        RunTool({"sync", "-f", across});
    };
    const Times across10k = Alternate(makeRamTree, [&] { Ours(true, ramTree, across); },
                                      [&] { mvAndSync(ramTree); }, removeAcross);
    Report("move RAM disk -> disk, 10,000 files", "orvanto", across10k.ours, "mv; sync -f", across10k.theirs);

    const std::string ramBig = ram + "/big.bin";
    const Times acrossBig = Alternate([&] { RunTool({"cp", "-a", big, ramBig}); }, [&] { Ours(true, ramBig, across); },
                                      [&] { mvAndSync(ramBig); }, removeAcross);
    Report("move RAM disk -> disk, one 1 GiB file", "orvanto", acrossBig.ours, "mv; sync -f", acrossBig.theirs);

    LargeTree(disk, ram);
    return 0;
}
