#include "model/listing.h"
#include "tests/model/listing_host_fake.h"
#include "tests/support/app_fixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

std::vector<std::string> Names(const ListingModel &listing)
{
    std::vector<std::string> names;
    for (int i = 0; i < listing.count; ++i)
        names.push_back(listing.items[size_t(i)]->name);
    return names;
}

struct ListingTest : ::testing::Test {
    FakeListingHost host;
    ListingModel listing{host};
    ScratchDir dir;
};

TEST_F(ListingTest, SubdirectoryListsParentThenDirectoriesByNameThenFilesByKey)
{
    dir.AddDir("beta");
    dir.AddDir("Alpha");
    dir.AddDir(".hidden");
    dir.AddFile("zeta.txt", 10);
    dir.AddFile("Echo.c", 300);
    dir.AddFile("delta.txt", 20);
    ASSERT_TRUE(listing.ReadDirectory(dir.Path()));
    EXPECT_EQ(Names(listing), (std::vector<std::string>{"..", ".hidden", "Alpha", "beta", "delta.txt", "Echo.c",
                                                         "zeta.txt"}));
    EXPECT_EQ(listing.dirCount, 4);
    EXPECT_EQ(listing.totalSize, 330);
    EXPECT_EQ(host.gridRows, 7);
    EXPECT_EQ(host.gridRow, 0);
    EXPECT_EQ(host.shownPath, dir.Path());
    EXPECT_EQ(host.panelPath, dir.Path());
    EXPECT_EQ(host.lines.back().toStdString(), "Vstup do adresára: " + dir.Path());
    EXPECT_EQ(listing.items[1]->attr & AttrHidden, uint32_t(AttrHidden));
    EXPECT_EQ(listing.items[0]->attr & AttrHidden, 0u);
    EXPECT_EQ(listing.items[1]->texture, 7);
    EXPECT_EQ(listing.items[4]->texture, 9);
}

TEST_F(ListingTest, DriveRootHasNoParentEntry)
{
    host.driveRoot = dir.Path();
    dir.AddDir("sub");
    dir.AddFile("file");
    ASSERT_TRUE(listing.ReadDirectory(dir.Path()));
    EXPECT_EQ(Names(listing), (std::vector<std::string>{"sub", "file"}));
}

TEST_F(ListingTest, FilesFollowTheSortKey)
{
    dir.AddFile("b.txt", 5, 1'700'000'000);
    dir.AddFile("a.zip", 50, 1'600'000'000);
    dir.AddFile("c", 500, 1'650'000'000);
    const std::vector<std::pair<int, std::vector<std::string>>> cases = {
        {0, {"a.zip", "b.txt", "c"}},
        {1, {"c", "b.txt", "a.zip"}},
        {2, {"b.txt", "a.zip", "c"}},
        {3, {"a.zip", "c", "b.txt"}},
    };
    for (const auto &[key, files] : cases) {
        host.sortKey = key;
        listing.ReadDirectory(dir.Path());
        std::vector<std::string> expected = {".."};
        expected.insert(expected.end(), files.begin(), files.end());
        EXPECT_EQ(Names(listing), expected) << "key " << key;
    }
}

TEST_F(ListingTest, NamesEqualUnderUpperCaseAreBothListed)
{
    dir.AddDir("abc");
    dir.AddDir("ABC");
    dir.AddFile("x.TXT");
    dir.AddFile("x.txt");
    listing.ReadDirectory(dir.Path());
    auto names = Names(listing);
    ASSERT_EQ(names.size(), 5u);
    EXPECT_EQ(std::set<std::string>(names.begin() + 1, names.begin() + 3), (std::set<std::string>{"abc", "ABC"}));
    EXPECT_EQ(std::set<std::string>(names.begin() + 3, names.end()), (std::set<std::string>{"x.txt", "x.TXT"}));
}

TEST(ListingRestore, RestoredSelectionFollowsTheDirectoryThroughTheNameSort)
{
    // The second case has names equal under upper-casing, which the
    // exchange sort orders itself.
    const std::vector<std::vector<std::string>> cases = {
        {"zz", "mm", "aa", "left", "bb"},
        {"zz", "LEFT", "Mm", "mm", "left", "aa", "Left"},
    };
    for (const auto &names : cases) {
        FakeListingHost host;
        ListingModel listing(host);
        ScratchDir dir;
        for (const std::string &name : names)
            dir.AddDir(name);
        listing.RestoreOnNextRead("left");
        listing.ReadDirectory(dir.Path());
        EXPECT_FALSE(listing.RestorePending());
        ASSERT_EQ(listing.items[size_t(listing.current)]->name, "left");
        EXPECT_EQ(host.gridRow, listing.current);
        EXPECT_EQ(listing.items[1]->name, "aa");
    }
}

TEST_F(ListingTest, RestoringANameNoLongerListedSelectsTheFirstEntry)
{
    dir.AddDir("kept");
    listing.current = 1;
    listing.RestoreOnNextRead("removed");
    listing.ReadDirectory(dir.Path());
    EXPECT_EQ(listing.current, 0);
    EXPECT_EQ(host.gridRow, 0);
}

TEST_F(ListingTest, RecordsAreReusedByASmallerRead)
{
    ScratchDir small;
    for (int i = 0; i < 40; ++i)
        dir.AddFile("f" + std::to_string(i));
    small.AddFile("only");
    listing.ReadDirectory(dir.Path());
    DirEntry *first = listing.items[0];
    EXPECT_EQ(listing.allocated, 41);
    listing.ReadDirectory(small.Path());
    EXPECT_EQ(listing.count, 2);
    EXPECT_EQ(listing.allocated, 41);
    EXPECT_EQ(listing.items[0], first);
    EXPECT_EQ(listing.items[1]->name, "only");
    EXPECT_FALSE(listing.items[1]->marked);
}

TEST_F(ListingTest, ADirectoryBeyondCapacityListsItsFirstEntriesAndSaysSo)
{
    for (int i = 0; i < ListingCapacity + 5; ++i)
        dir.AddFile("f" + std::to_string(i));
    EXPECT_TRUE(listing.ReadDirectory(dir.Path()));
    EXPECT_EQ(listing.count, ListingCapacity);
    EXPECT_EQ(listing.allocated, ListingCapacity);
    EXPECT_EQ(listing.items[0]->name, "..");
    EXPECT_EQ(host.lines.count(QStringLiteral("Adresár má viac ako 9999 položiek, ďalšie sa nezobrazia")), 1);
}

TEST_F(ListingTest, OddNamesKeepTheirBytes)
{
    const std::vector<std::string> odd = {"with space", "-leading-dash", "new\nline", "bad\xff\xfeutf8",
                                          std::string(255, 'n'), "ľščťžýáíé"};
    for (const std::string &name : odd)
        dir.AddFile(name, 3);
    listing.ReadDirectory(dir.Path());
    auto names = Names(listing);
    for (const std::string &name : odd)
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    EXPECT_EQ(listing.totalSize, 3 * int64_t(odd.size()));
}

TEST_F(ListingTest, SizesAreSixtyFourBit)
{
    const long long big = 5LL << 30;  // sparse, takes no space
    dir.AddFile("big", big);
    dir.AddFile("small", 1);
    host.sortKey = 2;
    listing.ReadDirectory(dir.Path());
    EXPECT_EQ(listing.items[2]->name, "big");
    EXPECT_EQ(listing.items[2]->size, big);
    EXPECT_EQ(listing.totalSize, big + 1);
}

TEST_F(ListingTest, AttributesComeFromModeAndStoredWord)
{
    std::string readOnly = dir.AddFile("readonly");
    chmod(readOnly.c_str(), 0444);
    std::string stored = dir.AddFile("stored");
    bool xattrs = setxattr(stored.c_str(), "user.DOSATTRIB", "0x24", 4, 0) == 0;
    symlink((dir.Path() + "missing").c_str(), (dir.Path() + "dangling").c_str());
    dir.AddDir("target");
    symlink((dir.Path() + "target").c_str(), (dir.Path() + "linkdir").c_str());
    listing.ReadDirectory(dir.Path());
    auto attrOf = [&](const std::string &name) {
        for (int i = 0; i < listing.count; ++i)
            if (listing.items[size_t(i)]->name == name)
                return listing.items[size_t(i)]->attr;
        ADD_FAILURE() << name << " not listed";
        return 0u;
    };
    EXPECT_EQ(attrOf("readonly"), uint32_t(AttrReadOnly));
    EXPECT_EQ(attrOf("dangling"), 0u);
    EXPECT_EQ(attrOf("linkdir"), uint32_t(AttrDirectory));
    if (xattrs) {
        EXPECT_EQ(attrOf("stored"), uint32_t(AttrSystem | AttrArchive));
    }
}

// Root reads everything, so the unreadable case runs as an ordinary user.
TEST_F(ListingTest, UnreadableDirectoryListsAsEmptyAndCountsAsRead)
{
    std::string locked = dir.AddDir("locked");
    chmod(locked.c_str(), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(10);
        FakeListingHost childHost;
        ListingModel childListing(childHost);
        bool read = childListing.ReadDirectory(locked);
        _exit(read && childListing.count == 0 && childListing.dirCount == 0 ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(ListingTest, DriveNotReadyEmptiesTheListingAndLeavesTheViewAlone)
{
    dir.AddDir("a");
    dir.AddFile("b");
    listing.ReadDirectory(dir.Path());
    ASSERT_EQ(listing.dirCount, 2);
    host.shownPath.clear();
    platform::DirectorySnapshot notReady;
    notReady.status = platform::SearchStatus::NotReady;
    EXPECT_FALSE(listing.ReadDirectory("/media/cd/", notReady));
    EXPECT_EQ(listing.count, 0);
    EXPECT_EQ(listing.dirCount, 0);
    EXPECT_EQ(host.gridRows, 0);
    EXPECT_EQ(host.shownPath, "");
    EXPECT_EQ(host.panelPath, "/media/cd/");
    EXPECT_EQ(host.lines.back(), QStringLiteral("Vstup do adresára: /media/cd/"));
}

TEST_F(ListingTest, MissingDirectoryListsAsEmpty)
{
    EXPECT_TRUE(listing.ReadDirectory(dir.Path() + "gone/"));
    EXPECT_EQ(listing.count, 0);
}

}  // namespace
