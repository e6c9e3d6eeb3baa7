// Every walk goes to any depth in a small stack, holding few descriptors:
// trees thousands of levels deep, walked on a thread with a 256 KiB stack in
// a process that may open 64 descriptors.
#include "fileops/deletetree.h"
#include "fileops/treetotals.h"
#include "fileops/treetransfer.h"
#include "platform/fstree.h"
#include "tests/fileops/recording_report.h"
#include "tests/support/case_name.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/tree_support.h"

#include <functional>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

constexpr int Levels = 4000;

enum class Walk { Delete, Copy, MoveWithin, MoveAcross, Count };

struct DeepCase {
    const char *what;
    Walk walk;
};

void PrintTo(const DeepCase &c, std::ostream *os)
{
    *os << c.what;
}

// Runs work on a thread with a small stack in a child process with few
// descriptors, and returns what it returned.
std::string InSmallQuarters(const std::function<std::string()> &work)
{
    return RunInChild([&] {
        struct rlimit few = {64, 64};
        setrlimit(RLIMIT_NOFILE, &few);
        struct Job {
            const std::function<std::string()> *work;
            std::string result;
        } job{&work, {}};
        pthread_attr_t attributes;
        pthread_attr_init(&attributes);
        pthread_attr_setstacksize(&attributes, 256 << 10);
        pthread_t thread;
        auto run = [](void *data) -> void * {
            auto *running = static_cast<Job *>(data);
            running->result = (*running->work)();
            return nullptr;
        };
        if (pthread_create(&thread, &attributes, run, &job) != 0)
            return std::string("no thread");
        pthread_join(thread, nullptr);
        return job.result;
    });
}

// What went wrong, in a few words: failure lines and message boxes.
std::string Troubles(const RecordingReport &report)
{
    std::string troubles;
    for (const std::string &event : report.events)
        if (event.find("Nepodarilo") != std::string::npos || event.rfind("box", 0) == 0)
            troubles += event.substr(0, 60) + "\n";
    return troubles;
}

class DeepCases : public ::testing::TestWithParam<DeepCase> {};

TEST_P(DeepCases, AnyDepthInASmallStackWithFewDescriptors)
{
    const DeepCase &c = GetParam();
    ScratchDir disk;
    ScratchDir ram("/dev/shm");
    if (c.walk == Walk::MoveAcross && OnOneFileSystem(disk.Path(), ram.Path()))
        GTEST_SKIP() << "one file system";
    std::string from = (c.walk == Walk::MoveAcross ? ram : disk).AddDir("from");
    std::string to = disk.AddDir("to");
    MakeDeepTree(from, "d", Levels, "bottom");
    std::string result = InSmallQuarters([&] {
        RecordingReport report;
        OperationProgress progress(report);
        switch (c.walk) {
        case Walk::Delete:
            TreeDeleter(report, progress).DeleteTree(from + "d");
            break;
        case Walk::Copy:
            TreeTransfer(report, progress).CopyTree(from + "d", to + "d");
            break;
        case Walk::MoveWithin:
        case Walk::MoveAcross:
            TreeTransfer(report, progress).MoveTree(from + "d", to + "d");
            break;
        case Walk::Count: {
            TreeTotals totals = CountTrees({from + "d"});
            return std::to_string(totals.files) + " files, " + std::to_string(totals.bytes) + " bytes";
        }
        }
        return Troubles(report);
    });
    std::string leaf;
    int copied = DeepTreeLevels(to, "d", leaf);
    std::string sourceLeaf;
    int left = DeepTreeLevels(from, "d", sourceLeaf);
    switch (c.walk) {
    case Walk::Count:
        EXPECT_EQ(result, "1 files, 6 bytes");
        break;
    case Walk::Delete:
        EXPECT_EQ(result, "");
        EXPECT_EQ(left, 0);
        break;
    default:
        EXPECT_EQ(result, "");
        EXPECT_EQ(copied, Levels);
        EXPECT_EQ(leaf, "bottom");
        EXPECT_EQ(left, c.walk == Walk::Copy ? Levels : 0);
    }
    // Gone by the walk under test, or the scratch removal would have to go
    // that deep.
    RecordingReport quiet;
    OperationProgress progress(quiet);
    TreeDeleter(quiet, progress).DeleteTree(from + "d");
    TreeDeleter(quiet, progress).DeleteTree(to + "d");
}

INSTANTIATE_TEST_SUITE_P(Walks, DeepCases,
                         ::testing::Values(DeepCase{"delete", Walk::Delete}, DeepCase{"copy", Walk::Copy},
                                           DeepCase{"move within one file system", Walk::MoveWithin},
                                           DeepCase{"move across file systems", Walk::MoveAcross},
                                           DeepCase{"the totals", Walk::Count}),
                         NamedByWhat());

}  // namespace
