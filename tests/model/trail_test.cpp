#include "model/trail.h"

#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace {

std::vector<std::string> NamesOf(std::span<const DirEntry> trail, int depth)
{
    std::vector<std::string> names;
    for (int k = 0; k < depth; ++k)
        names.push_back(trail[size_t(k)].name);
    return names;
}

struct TrailCase {
    std::string driveRoot;
    std::string path;
    std::vector<std::string> records;
};

class TrailRecords : public ::testing::TestWithParam<TrailCase> {};

TEST_P(TrailRecords, RecordZeroIsTheWalkedDriveRootAndDepthCountsTheRecords)
{
    const TrailCase &c = GetParam();
    std::array<DirEntry, 100> trail{};
    int depth = BuildTrail(trail, c.driveRoot, c.path);
    EXPECT_EQ(depth, int(c.records.size()));
    EXPECT_EQ(NamesOf(trail, depth), c.records);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, TrailRecords,
    ::testing::Values(TrailCase{"/", "/home/ann/", {"/", "home", "ann"}},
                      TrailCase{"/home/", "/home/ann/", {"/home", "ann"}},
                      TrailCase{"/", "/", {"/"}},
                      TrailCase{"/media/usb/", "/media/usb/", {"/media/usb"}},
                      TrailCase{"/media/usb/", "/media/usb/photos/2024/", {"/media/usb", "photos", "2024"}},
                      TrailCase{"/", "", {}},
                      // bytes of odd names are kept as they are
                      TrailCase{"/", "/-rf/a b/line\nbreak/\xff\xfe/", {"/", "-rf", "a b", "line\nbreak", "\xff\xfe"}}));

TEST(Trail, RecordsAreDirectories)
{
    std::array<DirEntry, 100> trail{};
    ASSERT_EQ(BuildTrail(trail, "/", "/a/b/"), 3);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(trail[size_t(k)].attr, uint32_t(AttrDirectory));
}

TEST(Trail, EmptyPathLeavesTheTrailAlone)
{
    std::array<DirEntry, 100> trail{};
    trail[0].name = "kept";
    EXPECT_EQ(BuildTrail(trail, "/", ""), 0);
    EXPECT_EQ(trail[0].name, "kept");
}

TEST(Trail, PathDeeperThanTheTrailNeverWritesPastIt)
{
    std::array<DirEntry, 101> storage{};
    storage[100].name = "beyond";
    std::string path = "/";
    for (int k = 1; k <= 150; ++k)
        path += "d" + std::to_string(k) + "/";
    int depth = BuildTrail(std::span(storage).first(100), "/", path);
    EXPECT_EQ(depth, 100);
    EXPECT_EQ(storage[99].name, "d99");
    EXPECT_EQ(storage[100].name, "beyond");
}

TEST(Trail, RootRecordNames)
{
    EXPECT_EQ(RootRecordName("/"), "/");
    EXPECT_EQ(RootRecordName("/home/"), "/home");
    EXPECT_EQ(RootRecordName("/run/media/ann/USB STICK/"), "/run/media/ann/USB STICK");
}

}  // namespace
