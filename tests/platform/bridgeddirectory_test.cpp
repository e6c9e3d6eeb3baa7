// A directory of GVfs's file bridge listed from its network place through
// GIO, against the same directory read on the server's disk.
#include "platform/bridgeddirectory.h"
#include "platform/dirsearch.h"
#include "platform/diropen.h"
#include "platform/networkmounts.h"
#include "platform/networkplaces.h"

#include "tests/platform/sftp_share.h"
#include "tests/support/tree_support.h"

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace platform;

struct NoQuestions : MountQuestions {
    std::optional<Login> AskLogin(const LoginRequest &) override { return std::nullopt; }
    int AskChoice(const std::string &, const std::vector<std::string> &) override { return -1; }
};

std::vector<FoundEntry> ByName(std::vector<FoundEntry> entries)
{
    std::sort(entries.begin(), entries.end(), [](const FoundEntry &a, const FoundEntry &b) { return a.name < b.name; });
    return entries;
}

void ExpectSameEntries(const std::vector<FoundEntry> &bridged, const std::vector<FoundEntry> &disk)
{
    ASSERT_EQ(bridged.size(), disk.size());
    for (size_t i = 0; i < disk.size(); ++i) {
        SCOPED_TRACE(disk[i].name);
        EXPECT_EQ(bridged[i].name, disk[i].name);
        EXPECT_EQ(bridged[i].size, disk[i].size);
        EXPECT_EQ(bridged[i].time, disk[i].time);
        EXPECT_EQ(bridged[i].attr, disk[i].attr);
    }
}

using NetworkPlacesBridgedDirectory = SftpShare;

TEST_F(NetworkPlacesBridgedDirectory, ListsAsTheSameDirectoryOnTheServersDisk)
{
    const std::string dir = share + "listed/";
    ASSERT_EQ(mkdir(dir.c_str(), 0755), 0);
    WriteFile(dir + "plain.txt", "hello", 1700000000);
    WriteFile(dir + "read-only.txt", "abc", 1600000000);
    chmod((dir + "read-only.txt").c_str(), 0444);
    WriteFile(dir + ".hidden", "");
    ASSERT_EQ(mkdir((dir + "sub").c_str(), 0755), 0);
    ASSERT_EQ(symlink("plain.txt", (dir + "to file").c_str()), 0);
    ASSERT_EQ(symlink("sub", (dir + "to directory").c_str()), 0);
    ASSERT_EQ(symlink("nowhere", (dir + "dangling").c_str()), 0);

    NoQuestions questions;
    PlaceOutcome place = OpenNetworkPlace(AddressOn("127.0.0.2"), questions);
    ASSERT_EQ(place.problem, PlaceProblem::None) << place.message;
    const std::string bridgedDir = place.directory + "listed/";

    const int fd = OpenDirectory(bridgedDir, "");
    ASSERT_GE(fd, 0);
    std::optional<BridgedListing> listing = ListBridgedDirectory(fd, bridgedDir);
    close(fd);
    ASSERT_TRUE(listing.has_value()) << "the bridge's directory is listed by its place";
    EXPECT_EQ(listing->readError, 0);
    const int diskFd = OpenDirectory(dir, "");
    ASSERT_GE(diskFd, 0);
    EXPECT_FALSE(ListBridgedDirectory(diskFd, dir).has_value()) << "a directory of this machine is none of GIO's";
    close(diskFd);

    const DirectorySnapshot bridged = SearchDirectory(bridgedDir, place.directory);
    const DirectorySnapshot disk = SearchDirectory(dir, share);
    ASSERT_EQ(bridged.status, SearchStatus::Ok);
    ASSERT_EQ(disk.status, SearchStatus::Ok);
    ASSERT_FALSE(bridged.entries.empty());
    EXPECT_EQ(bridged.entries.front().name, "..");
    ExpectSameEntries(ByName(bridged.entries), ByName(disk.entries));

    // More entries than the reader keeps: the same choice (the last three
    // names) picks the same.
    EntryChoice choice;
    choice.capacity = 3;
    choice.choose = [](const std::vector<FoundEntry> &entries) {
        std::vector<size_t> indexes(entries.size());
        for (size_t i = 0; i < indexes.size(); ++i)
            indexes[i] = i;
        std::sort(indexes.begin(), indexes.end(),
                  [&](size_t a, size_t b) { return entries[a].name > entries[b].name; });
        indexes.resize(std::min<size_t>(indexes.size(), 3));
        return indexes;
    };
    const DirectorySnapshot bridgedChosen = SearchDirectory(bridgedDir, place.directory, choice);
    const DirectorySnapshot diskChosen = SearchDirectory(dir, share, choice);
    EXPECT_EQ(bridgedChosen.leftOut, disk.entries.size() - 3);
    ExpectSameEntries(ByName(bridgedChosen.entries), ByName(diskChosen.entries));
    const std::string root = place.directory.substr(0, place.directory.size() - share.size() + 1);
    EXPECT_EQ(UnmountPlace(root, questions).problem, PlaceProblem::None);
    EXPECT_TRUE(WaitFor([&] { return AddressOfPath(root, NetworkMounts()).empty(); }));
}

}  // namespace
