// The file commands run in the program's windows against the same commands
// of the fileops layer alone, in one run: F5 (copy to the other view's
// directory on the disk), F8 (delete) and F6 across file systems (a RAM disk
// to the disk) of a tree of 10,000 and of 100,000 files of 1 KiB, first with
// the log as start-up leaves it, then again with 100,000 lines already in
// it. The windows' side is the command's action as F5, F6 and F8 trigger it,
// with the input line and the confirmation answered as soon as they show;
// the layer's side is the same command function with a report that keeps
// its lines in a vector and answers at once. The two take turns. Goal: at
// most 1.15 in every case.
//
// Run: xvfb-run -a -s "-screen 0 1920x1200x24" env LIBGL_ALWAYS_SOFTWARE=1
//        bench_window_file_commands [DISK_DIR [RAM_DIR [RUNS [FILES]]]]
//   (defaults: /var/tmp, /dev/shm, 3 runs, trees of 10,000 and 100,000 files; FILES picks one tree)
#include "app/application.h"
#include "bench/bench_common.h"
#include "bench/keeping_report.h"
#include "bench/scratch_trees.h"
#include "bench/event_loop.h"
#include "bench/running_program.h"
#include "fileops/copyormove.h"
#include "fileops/deletecommand.h"
#include "fileops/fmdialog.h"
#include "platform/fileattributes.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The layer's own report: lines kept in a vector, every question answered
// yes with the offered text.
class QuietOperation : public KeepingReport, public InputLine {
public:
    bool Ask(const std::string &, const std::string &, std::string &) override { return true; }
};

// "tree" in directory, current, the other view in otherDirectory.
ViewTargets TreeTargets(const std::string &directory, const std::string &otherDirectory)
{
    ViewTargets view;
    view.directory = directory;
    view.otherDirectory = otherDirectory;
    view.entries = {{"..", AttrDirectory, false}, {"tree", AttrDirectory, false}};
    view.current = 1;
    return view;
}

// The windows' views: the first in directory with "tree" current, the
// second in otherDirectory; the first is shown.
void ShowTree(const std::string &directory, const std::string &otherDirectory)
{
    Nav().SwitchToSecondView();
    Nav().OpenDirectory(otherDirectory);
    Nav().SwitchToFirstView();
    Nav().OpenDirectory(directory);
    const ListingModel &listing = Nav().Listing();
    for (int i = 0; i < listing.count; ++i)
        if (listing.items[size_t(i)]->name == "tree")
            Nav().SelectEntry(i);
    if (Nav().Listing().Current().name != "tree")
        throw std::runtime_error("no tree in " + directory);
}

// Triggers the command's action with its input line and confirmation
// answered as soon as they show, as the user would at once.
void TriggerAnswered(QAction *action)
{
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *input = dynamic_cast<TFmDialog *>(modal))
            input->OkClick();
        else if (auto *box = qobject_cast<QMessageBox *>(modal))
            box->button(QMessageBox::Yes)->click();
    });
    answer.start(1);
    action->trigger();
}

struct Times {
    double window = 0, layer = 0;
};

// The windows and the layer take turns, the first side changing from run to
// run; every run starts from the state prepare makes, written back to the
// disk, and cleanUp undoes it.
Times Alternate(int runs, const std::function<void()> &prepare, const std::function<void()> &window,
                const std::function<void()> &layer, const std::function<void()> &cleanUp)
{
    std::vector<double> windowTimes, layerTimes;
    for (int run = 0; run < runs; ++run) {
        for (int turn = 0; turn < 2; ++turn) {
            const bool windowNow = (run + turn) % 2 == 0;
            prepare();
            sync();
            RunFor(50);
            (windowNow ? windowTimes : layerTimes).push_back(Milliseconds(windowNow ? window : layer) / 1000);
            cleanUp();
        }
    }
    return {Median(windowTimes), Median(layerTimes)};
}

void Report(const std::string &what, const Times &t)
{
    std::printf("%-52s window %8.3f s   layer %8.3f s   ratio %.2f\n", what.c_str(), t.window, t.layer,
                t.window / t.layer);
    std::fflush(stdout);
}

void MeasureTree(int files, int runs, const std::string &disk, const std::string &ram, const char *logState)
{
    const std::string src = disk + "/src/", dst = disk + "/dst/", ramDir = ram + "/";
    const std::string tree = src + "tree", copied = dst + "tree", onRam = ramDir + "tree";
    RunTool({"rm", "-rf", tree, copied, onRam});
    MakeSmallFiles(tree, files / 100, 100);
    const std::string size = std::to_string(files) + " files, " + logState;
    auto none = [] {};
    auto removeCopy = [&] { RunTool({"rm", "-rf", copied}); };

    const Times copy = Alternate(
        runs, [&] { ShowTree(src, dst); }, [&] { TriggerAnswered(MainWindow().Actions().copyAction); },
        [&] {
            QuietOperation operation;
            CopyOrMove(true, TreeTargets(src, dst), operation, operation);
        },
        removeCopy);
    Report("F5 copy, " + size, copy);

    auto makeCopy = [&] {
        RunTool({"cp", "-a", tree, copied});
        ShowTree(dst, src);
    };
    const Times erase = Alternate(
        runs, makeCopy, [&] { TriggerAnswered(MainWindow().Actions().deleteAction); },
        [&] {
            QuietOperation operation;
            DeleteTargets(TreeTargets(dst, src), operation);
        },
        none);
    Report("F8 delete, " + size, erase);

    auto makeRamTree = [&] {
        RunTool({"cp", "-a", tree, onRam});
        ShowTree(ramDir, dst);
    };
    const Times across = Alternate(
        runs, makeRamTree, [&] { TriggerAnswered(MainWindow().Actions().moveAction); },
        [&] {
            QuietOperation operation;
            CopyOrMove(false, TreeTargets(ramDir, dst), operation, operation);
        },
        removeCopy);
    Report("F6 move RAM disk -> disk, " + size, across);
    RunTool({"rm", "-rf", tree});
}

}  // namespace

int main(int argc, char **argv)
{
    const std::string disk = std::string(argc > 1 ? argv[1] : "/var/tmp") + "/orvanto-window-bench";
    const std::string ram = std::string(argc > 2 ? argv[2] : "/dev/shm") + "/orvanto-window-bench";
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3;
    std::vector<int> trees = {10000, 100000};
    if (argc > 4)
        trees = {std::max(100, std::atoi(argv[4]))};
    int toolkitArgc = 1;
    OrvantoApplication app(toolkitArgc, argv);
    RunTool({"rm", "-rf", disk, ram});
    for (const std::string &dir : {disk, disk + "/src", disk + "/dst", ram})
        mkdir(dir.c_str(), 0755);
    CreateWindows();
    if (!WaitFor([] { return View().FramesDrawn() > 2; }, 20000))
        throw std::runtime_error("the program did not start drawing");
    for (int files : trees)
        MeasureTree(files, runs, disk, ram, "log as at start");
    for (int i = 0; i < 100000; ++i)
        MainWindow().Log(QStringLiteral("an earlier line %1").arg(i));
    RunFor(100);
    for (int files : trees)
        MeasureTree(files, runs, disk, ram, "100,000 lines in the log");
    DestroyWindows();
    RunTool({"rm", "-rf", disk, ram});
    return 0;
}
