// A copy from a network place whose server goes away in the middle, beside
// the SFTP share of tests/support/with_sftp_share.sh.
#include "fileops/progress.h"
#include "fileops/treetransfer.h"
#include "platform/networkplaces.h"
#include "tests/fileops/recording_report.h"
#include "tests/platform/sftp_share.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/tree_support.h"

#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <signal.h>

namespace {

struct NoQuestions : platform::MountQuestions {
    std::optional<Login> AskLogin(const LoginRequest &) override { return std::nullopt; }
    int AskChoice(const std::string &, const std::vector<std::string> &) override { return -1; }
};

// Ends every session of the share's SSH server (its children), as a server
// that goes down does; the listening server stays.
int EndServerSessions()
{
    const std::string server = std::getenv("ORVANTO_TEST_SSHD_PID");
    int ended = 0;
    for (const auto &entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string pid, name, state, parent;
        if (stat >> pid >> name >> state >> parent && parent == server && kill(std::stoi(pid), SIGKILL) == 0)
            ++ended;
    }
    return ended;
}

// Ends the server's sessions once the copy has begun.
struct ServerGoesDown : RecordingReport {
    int ended = -1;
    void Progress(const ProgressState &state) override
    {
        RecordingReport::Progress(state);
        if (ended < 0)
            ended = EndServerSessions();
    }
};

std::vector<std::string> Names(const std::string &directory)
{
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    return names;
}

using NetworkPlaceFaults = SftpShare;

TEST_F(NetworkPlaceFaults, ACopyWhoseServerGoesDownFailsWithALineAndLeavesNoHalfFile)
{
    WriteFile(share + "big.bin", std::string(32 << 20, 'x'));
    NoQuestions questions;
    platform::PlaceOutcome place = platform::OpenNetworkPlace(AddressOn("127.0.0.8"), questions);
    ASSERT_EQ(place.problem, platform::PlaceProblem::None) << place.message;

    ScratchDir target;
    ServerGoesDown report;
    OperationProgress progress(report);
    progress.SetTotals(1, 32 << 20);
    QElapsedTimer clock;
    clock.start();
    TreeTransfer(report, progress).CopyTree(place.directory + "big.bin", target.Path() + "big.bin");
    EXPECT_LT(clock.elapsed(), 60000) << "nothing hangs";
    EXPECT_GT(report.ended, 0) << "the server's session was ended";
    EXPECT_NE(report.Text().find("log: Nepodarilo sa kopírovať " + place.directory + "big.bin do " + target.Path() +
                                 "big.bin: "),
              std::string::npos)
        << "the failure is told with its reason:\n"
        << report.Text();
    EXPECT_TRUE(Names(target.Path()).empty()) << "no file, whole or half, under any name";

    // The listing of the place that went away fails in bounded time too.
    clock.restart();
    std::error_code error;
    std::filesystem::directory_iterator listing(place.directory, error);
    EXPECT_LT(clock.elapsed(), 60000);
}

}  // namespace
