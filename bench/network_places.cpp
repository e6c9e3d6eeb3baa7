// A network place of this machine's own (an SFTP share through GVfs), the
// program against GIO's own tool in the same run, the two taking turns:
// - Enter on a directory of 10,000 entries on the share to the end of the
//   first frame that shows it, against `gio list -a standard::*` of it
//   (goal: at most 1.5 times);
// - F5 of a 1 GiB file from the share to the disk (the copy walk through
//   GVfs's file bridge), against `gio copy` of it (goal: at most 1.3 times).
//
// Run beside the tests' share, under a display:
//   xvfb-run -a -s "-screen 0 1920x1200x24" env LIBGL_ALWAYS_SOFTWARE=1
//       tests/support/with_sftp_share.sh build/bin/bench_network_places
#include "app/application.h"
#include "bench/bench_common.h"
#include "bench/bench_directory.h"
#include "bench/event_loop.h"
#include "bench/keeping_report.h"
#include "bench/program_steps.h"
#include "bench/scratch_trees.h"
#include "fileops/treetotals.h"
#include "fileops/treetransfer.h"
#include "platform/networkplaces.h"

#include <QCoreApplication>
#include <QElapsedTimer>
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

constexpr int Entries = 9999;  // with "..", 10,000
constexpr int Rounds = 5;

struct NoQuestions : platform::MountQuestions {
    std::optional<Login> AskLogin(const LoginRequest &) override { return std::nullopt; }
    int AskChoice(const std::string &, const std::vector<std::string> &) override { return -1; }
};

// On the share's disk side: "big" with the entries, "file.bin" of 1 GiB.
void FillShare(const std::string &share)
{
    const std::string big = share + "big";
    mkdir(big.c_str(), 0755);
    for (int i = 0; i < Entries; ++i) {
        int fd = open((big + "/file" + std::to_string((i * 7919) % Entries) + ".txt").c_str(),
                      O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0)
            throw std::runtime_error("cannot fill the share");
        close(fd);
    }
    int fd = open((share + "file.bin").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    std::string block(1 << 20, '\0');
    for (size_t i = 0; i < block.size(); i += 4096)
        block[i] = char(i);
    for (int i = 0; i < 1024; ++i)
        if (write(fd, block.data(), block.size()) != ssize_t(block.size()))
            throw std::runtime_error("cannot write the share's file");
    close(fd);
    sync();
}

// Enter on "big" from the share's directory to the end of the frame that
// shows its entries.
double EnterMilliseconds()
{
    for (int i = 0; i < Nav().Listing().count; ++i)
        if (Nav().Listing().items[size_t(i)]->name == "big")
            Nav().SelectEntry(i);
    WaitForRest();
    const int frames = View().FramesDrawn();
    QElapsedTimer clock;
    clock.start();
    PressKey(Qt::Key_Return);
    if (!WaitFor([frames] { return View().FramesDrawn() > frames; }, 60000))
        throw std::runtime_error("no frame after Enter");
    const double elapsed = double(clock.nsecsElapsed()) / 1e6;
    if (Nav().Listing().count < Entries)
        throw std::runtime_error("the listing holds " + std::to_string(Nav().Listing().count));
    PressKey(Qt::Key_Backspace);
    return elapsed;
}

void CopyWithF5Walk(const std::string &from, const std::string &to)
{
    KeepingReport report;
    OperationProgress progress(report);
    TreeTotals totals = CountTrees({from}, true);
    progress.SetTotals(totals.files, totals.bytes);
    TreeTransfer(report, progress).CopyTree(from, to);
    if (report.messages)
        throw std::runtime_error("the copy reported failures");
}

// Ours and theirs in turns, the first side changing from round to round.
std::pair<double, double> Alternate(int rounds, const std::function<double()> &ours,
                                    const std::function<double()> &theirs)
{
    std::vector<double> oursTimes, theirTimes;
    for (int round = 0; round < rounds; ++round) {
        for (int turn = 0; turn < 2; ++turn) {
            if ((round + turn) % 2 == 0)
                oursTimes.push_back(ours());
            else
                theirTimes.push_back(theirs());
        }
    }
    return {Median(oursTimes), Median(theirTimes)};
}

void Report(const char *what, const char *theirName, std::pair<double, double> times, double goal)
{
    std::printf("%-50s ours %9.1f ms   %-22s %9.1f ms   ratio %.2f (goal <= %.1f)\n", what, times.first, theirName,
                times.second, times.first / times.second, goal);
}

}  // namespace

int main(int argc, char **argv)
{
    const char *uri = std::getenv("ORVANTO_TEST_SFTP_URI");
    const char *share = std::getenv("ORVANTO_TEST_SHARE");
    if (!uri || !share) {
        std::fprintf(stderr, "run beside the tests' share: tests/support/with_sftp_share.sh %s\n", argv[0]);
        return 2;
    }
    const std::string address = uri;
    OrvantoApplication app(argc, argv);
    FillShare(share);
    CreateWindows();
    if (!WaitFor([] { return View().FramesDrawn() > 2; }, 20000))
        throw std::runtime_error("the program did not start drawing");
    MainWindow().SetClientSize(1024, 768);
    NoQuestions questions;
    platform::PlaceOutcome place = platform::OpenNetworkPlace(address, questions);
    if (place.problem != platform::PlaceProblem::None)
        throw std::runtime_error("the share did not mount: " + place.message);
    if (!MainWindow().OpenNetworkAddress(address))
        throw std::runtime_error("the share did not open");
    EnterMilliseconds();  // warm both sides' caches
    RunTool({"gio", "list", "-a", "standard::*", address + "big/"}, true);

    auto listing = Alternate(
        Rounds, [] { return EnterMilliseconds(); },
        [&] { return Milliseconds([&] { RunTool({"gio", "list", "-a", "standard::*", address + "big/"}, true); }); });
    Report("Enter on 10,000 entries to the first frame", "gio list -a standard::*", listing, 1.5);

    BenchDirectory disk;
    const std::string target = disk.Path() + "file.bin";
    auto copy = Alternate(
        3,
        [&] {
            double ms = Milliseconds([&] { CopyWithF5Walk(place.directory + "file.bin", target); });
            unlink(target.c_str());
            return ms;
        },
        [&] {
            double ms = Milliseconds([&] { RunTool({"gio", "copy", address + "file.bin", target}); });
            unlink(target.c_str());
            return ms;
        });
    Report("F5 of 1 GiB from the share to the disk", "gio copy", copy, 1.3);
    DestroyWindows();
    return 0;
}
