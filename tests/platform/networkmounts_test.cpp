// The desktop's network mounts as drives, and the addresses of their files.
#include "platform/networkmounts.h"
#include "platform/networkmountswarmup.h"

#include "tests/platform/sftp_share.h"
#include "tests/support/program_run.h"

#include <QSignalSpy>
#include <QThread>
#include <filesystem>

namespace platform {
void PrintTo(const DriveInfo &d, std::ostream *os);  // drives_test.cpp
}  // namespace platform

namespace {

using namespace platform;

const NetworkMount Nas{"sftp://ann@nas/", "/run/user/1000/gvfs/sftp:host=nas,user=ann/", "ann on nas"};
const NetworkMount Phone{"mtp://Phone/", "", "Phone"};  // no file bridge for it

TEST(WithNetworkDrives, NetworkMountsReachableAsFilesJoinAsRemoteDrivesInTheTablesOrder)
{
    const std::vector<DriveInfo> local = {{"/", DriveFixed, ""}, {"/a/", DriveFixed, ""}, {"/u/", DriveRemovable, "STICK"}};
    const NetworkMount dashed{"smb://nas/a-b/", "/a-b/", "a-b on nas"};
    EXPECT_EQ(WithNetworkDrives(local, {Nas, Phone, dashed}),
              (std::vector<DriveInfo>{{"/", DriveFixed, ""},
                                      {"/a/", DriveFixed, ""},
                                      {"/a-b/", DriveRemote, "a-b on nas"},  // "/a" comes before "/a-b"
                                      {Nas.localRoot, DriveRemote, "ann on nas"},
                                      {"/u/", DriveRemovable, "STICK"}}));

    std::vector<DriveInfo> full = {{"/", DriveFixed, ""}};
    for (char c = 'b'; full.size() < size_t(MaxDrives); ++c)
        full.push_back({std::string("/") + c + "/", DriveFixed, ""});
    std::vector<DriveInfo> drives = WithNetworkDrives(full, {{"sftp://x/", "/a/", "x"}});
    ASSERT_EQ(drives.size(), size_t(MaxDrives));
    EXPECT_EQ(drives[1].root, "/a/");
    EXPECT_EQ(drives.back().root, full[size_t(MaxDrives) - 2].root) << "the last by mount point is dropped";
}

TEST(AddressOfPath, PathsOnANetworkMountAreShownByTheirAddress)
{
    const struct {
        std::string path;
        std::string address;
    } cases[] = {
        {Nas.localRoot + "home/ann/", "sftp://ann@nas/home/ann/"},
        {Nas.localRoot + "notes.txt", "sftp://ann@nas/notes.txt"},
        {Nas.localRoot, "sftp://ann@nas/"},
        {"/run/user/1000/gvfs/sftp:host=nas,user=ann", "sftp://ann@nas/"},
        {"/run/user/1000/gvfs/sftp:host=nas,user=annie/", ""},
        {"/home/ann/", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AddressOfPath(c.path, {Phone, Nas}), c.address) << c.path;
}

// On the share of with_sftp_share.sh, mounted by another program (gio).
using NetworkPlacesOfOthers = SftpShare;

TEST_F(NetworkPlacesOfOthers, AMountOfAnotherProgramIsARemoteDriveWithItsAddressAndLeavesWhenUnmounted)
{
    const std::string place = AddressOn("localhost");
    const std::string server = place.substr(0, place.find('/', std::string("sftp://").size()) + 1);
    NetworkMountWatch watch;
    QSignalSpy changes(&watch, &NetworkMountWatch::changed);
    int exitCode = -1;
    RunProgram({"gio", "mount", place}, {}, &exitCode);
    ASSERT_EQ(exitCode, 0);
    ASSERT_TRUE(WaitFor([&] { return !changes.isEmpty(); })) << "the mount was told";

    std::vector<NetworkMount> mounts = NetworkMounts();
    ASSERT_EQ(mounts.size(), 1u);
    const NetworkMount &mount = mounts[0];
    EXPECT_EQ(mount.address, server);
    EXPECT_EQ(mount.name, User() + " on localhost");
    ASSERT_FALSE(mount.localRoot.empty()) << "reached through GVfs's file bridge";
    EXPECT_TRUE(std::filesystem::is_directory(mount.localRoot + share.substr(1)));
    EXPECT_EQ(AddressOfPath(mount.localRoot + share.substr(1), mounts), place);

    std::vector<DriveInfo> drives = FindDrivesWithNetworkMounts();
    auto drive = std::find_if(drives.begin(), drives.end(), [&](const DriveInfo &d) { return d.root == mount.localRoot; });
    ASSERT_NE(drive, drives.end());
    EXPECT_EQ(drive->kind, DriveRemote);
    EXPECT_EQ(drive->volume, mount.name);
    EXPECT_EQ(drives.front().root, "/");

    changes.clear();
    RunProgram({"gio", "mount", "--unmount", server}, {}, &exitCode);
    ASSERT_EQ(exitCode, 0);
    ASSERT_TRUE(WaitFor([&] { return !changes.isEmpty() && NetworkMounts().empty(); })) << "the unmount was told";
    EXPECT_TRUE(WaitFor([&] { return !std::filesystem::exists(mount.localRoot); })) << "the bridge lets it go";
}

TEST_F(NetworkPlacesOfOthers, AMonitorMadeOnTheWarmUpsHelperTellsTheMountsChangesOnTheMainThread)
{
    const std::string place = AddressOn("127.0.0.5");
    const std::string server = place.substr(0, place.find('/', std::string("sftp://").size()) + 1);
    auto warmUp = std::make_unique<NetworkMountsWarmUp>();
    warmUp->Wait();
    NetworkMountWatch watch;  // takes the monitor the helper made
    warmUp.reset();
    std::vector<QThread *> toldOn;
    QObject::connect(&watch, &NetworkMountWatch::changed, [&] { toldOn.push_back(QThread::currentThread()); });
    int exitCode = -1;
    RunProgram({"gio", "mount", place}, {}, &exitCode);
    ASSERT_EQ(exitCode, 0);
    ASSERT_TRUE(WaitFor([&] { return !toldOn.empty(); })) << "the mount was told";
    for (QThread *thread : toldOn)
        EXPECT_EQ(thread, QCoreApplication::instance()->thread());
    const std::vector<NetworkMount> mounts = NetworkMounts();
    ASSERT_EQ(mounts.size(), 1u);
    EXPECT_EQ(mounts[0].address, server);

    toldOn.clear();
    RunProgram({"gio", "mount", "--unmount", server}, {}, &exitCode);
    ASSERT_EQ(exitCode, 0);
    EXPECT_TRUE(WaitFor([&] { return !toldOn.empty() && NetworkMounts().empty(); })) << "the unmount was told";
}

}  // namespace
