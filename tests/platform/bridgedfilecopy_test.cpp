// A file of a network place copied from the place through GIO in parts,
// beside the SFTP share of tests/support/with_sftp_share.sh.
#include "platform/bridgedfilecopy.h"
#include "platform/filecopy.h"
#include "platform/networkmounts.h"
#include "platform/networkplaces.h"
#include "platform/uniquefd.h"

#include "tests/platform/sftp_share.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/tree_support.h"

#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace {

using namespace platform;

struct NoQuestions : MountQuestions {
    std::optional<Login> AskLogin(const LoginRequest &) override { return std::nullopt; }
    int AskChoice(const std::string &, const std::vector<std::string> &) override { return -1; }
};

// Bytes that differ from part to part, so that a part written at a wrong
// offset shows.
std::string Varied(size_t size)
{
    std::string data(size, '\0');
    for (size_t i = 0; i < size; ++i)
        data[i] = char((i / 4093) * 31 + i % 251);
    return data;
}

UniqueFd OpenDir(const std::string &path) { return UniqueFd(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)); }

struct NetworkPlacesPartedCopy : SftpShare {
    // Each test mounts under a host name of its own (tests/platform/sftp_share.h).
    void SetUp() override
    {
        SftpShare::SetUp();
        if (IsSkipped())
            return;
        static int test = 2;
        place = OpenNetworkPlace(AddressOn("127.0.0." + std::to_string(++test)), questions);
        ASSERT_EQ(place.problem, PlaceProblem::None) << place.message;
    }
    void TearDown() override
    {
        if (place.directory.empty())
            return;
        const std::string root = place.directory.substr(0, place.directory.size() - share.size() + 1);
        EXPECT_EQ(UnmountPlace(root, questions).problem, PlaceProblem::None);
        EXPECT_TRUE(WaitFor([&] { return AddressOfPath(root, NetworkMounts()).empty(); }));
    }

    NoQuestions questions;
    PlaceOutcome place;
    ScratchDir target;
};

TEST_F(NetworkPlacesPartedCopy, AFileOfThePlaceIsCopiedWholeFromItsParts)
{
    const std::string data = Varied(size_t(PartedCopyBytes) + 12345);
    WriteFile(share + "parts.bin", data);
    UniqueFd bridged(open((place.directory + "parts.bin").c_str(), O_RDONLY | O_CLOEXEC));
    UniqueFd disk(open((share + "parts.bin").c_str(), O_RDONLY | O_CLOEXEC));
    UniqueFd sink(open((target.Path() + "sink").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
    EXPECT_FALSE(CopyFromPlace(disk.Get(), int64_t(data.size()), sink.Get(), {}).has_value())
        << "a file of this machine is copied as any";
    EXPECT_EQ(CopyFromPlace(bridged.Get(), int64_t(data.size()), sink.Get(), {}), std::optional<int>(0));
    EXPECT_TRUE(ReadFile(target.Path() + "sink") == data) << "the parts landed at their offsets";
    unlink((target.Path() + "sink").c_str());

    std::vector<int64_t> told;
    FileCopier copier;
    UniqueFd from = OpenDir(place.directory), to = OpenDir(target.Path());
    EXPECT_EQ(copier.Copy(from.Get(), "parts.bin", to.Get(), "copy.bin",
                          [&](int64_t done) {
                              told.push_back(done);
                              return true;
                          }),
              0);
    EXPECT_TRUE(ReadFile(target.Path() + "copy.bin") == data);
    ASSERT_FALSE(told.empty());
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
    EXPECT_EQ(told.back(), int64_t(data.size()));
}

TEST_F(NetworkPlacesPartedCopy, AStoppedCopyEndsCancelledAndLeavesNoFile)
{
    WriteFile(share + "stopped.bin", Varied(size_t(PartedCopyBytes) * 8));
    FileCopier copier;
    UniqueFd from = OpenDir(place.directory), to = OpenDir(target.Path());
    int calls = 0;
    EXPECT_EQ(copier.Copy(from.Get(), "stopped.bin", to.Get(), "copy.bin",
                          [&](int64_t) {
                              ++calls;
                              return false;
                          }),
              ECANCELED);
    EXPECT_EQ(calls, 1) << "the parts stop at the first stop";
    EXPECT_TRUE(std::filesystem::is_empty(target.Path()));
}

}  // namespace
