#include "model/listing.h"
#include "model/sorting.h"
#include "tests/model/listing_host_fake.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/tree_support.h"

#include <QCoreApplication>
#include <QTranslator>
#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <sys/stat.h>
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
    const std::vector<std::pair<SortKey, std::vector<std::string>>> cases = {
        {SortKey::Name, {"a.zip", "b.txt", "c"}},
        {SortKey::Extension, {"c", "b.txt", "a.zip"}},
        {SortKey::Size, {"b.txt", "a.zip", "c"}},
        {SortKey::Time, {"a.zip", "c", "b.txt"}},
    };
    for (const auto &[key, files] : cases) {
        host.sortKey = key;
        listing.ReadDirectory(dir.Path());
        std::vector<std::string> expected = {".."};
        expected.insert(expected.end(), files.begin(), files.end());
        EXPECT_EQ(Names(listing), expected) << "key " << int(key);
    }
}

// Names equal after upper-casing stand in the order of their bytes, among
// directories and files alike.
TEST_F(ListingTest, NamesEqualUnderUpperCaseStandInByteOrder)
{
    for (const char *name : {"b", "aA", "B", "Aa", "a", "AA", "A", "aa"})
        dir.AddDir(name);
    for (const char *name : {"x.txt", "X.TXT", "x.TXT"})
        dir.AddFile(name);
    listing.ReadDirectory(dir.Path());
    EXPECT_EQ(Names(listing), (std::vector<std::string>{"..", "A", "a", "AA", "Aa", "aA", "aa", "B", "b", "X.TXT",
                                                         "x.TXT", "x.txt"}));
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

// Beyond the capacity the listing holds the first entries of its own order,
// whatever order the file system reports them in.
TEST(ListingCapacity, ABigDirectoryListsTheFirstEntriesOfTheSortedOrderAndSaysSo)
{
    struct Case {
        const char *what;
        int dirs, files, links;  // links: to the first directory
        SortKey sortKey;
        std::vector<std::string> head;  // the first entries after ".."
        std::string last;
    };
    const Case cases[] = {
        {"20,000 files by name", 0, 20000, 0, SortKey::Name, {"f00000", "f00001", "f00002"}, "f09997"},
        {"20,000 files by size", 0, 20000, 0, SortKey::Size, {"f19999", "f19998", "f19997"}, "f10002"},
        {"directories first", 20, 10000, 0, SortKey::Name, {"d00000", "d00001"}, "f09977"},
        {"more directories than room", 10005, 3, 0, SortKey::Name, {"d00000", "d00001"}, "d09997"},
        {"links to a directory are directories", 1, 10000, 2, SortKey::Name, {"d00000", "l00000", "l00001"}, "f09994"},
        {"links to a directory by time", 1, 10000, 2, SortKey::Time, {"d00000", "l00000", "l00001"}, "f09994"},
    };
    for (const Case &c : cases) {
        ScratchDir dir;
        for (int i = 0; i < c.dirs; ++i)
            dir.AddDir(QString("d%1").arg(i, 5, 10, QChar('0')).toStdString());
        for (int i = 0; i < c.files; ++i)
            dir.AddFile(QString("f%1").arg(i, 5, 10, QChar('0')).toStdString(), c.files - i, 1000000000);
        for (int i = 0; i < c.links; ++i)
            symlink("d00000", (dir.Path() + QString("l%1").arg(i, 5, 10, QChar('0')).toStdString()).c_str());
        FakeListingHost host;
        host.sortKey = c.sortKey;
        ListingModel listing(host);
        EXPECT_TRUE(listing.ReadDirectory(dir.Path()));
        auto names = Names(listing);
        ASSERT_EQ(names.size(), size_t(ListingCapacity)) << c.what;
        EXPECT_EQ(names[0], "..") << c.what;
        EXPECT_EQ(std::vector<std::string>(names.begin() + 1, names.begin() + 1 + std::ptrdiff_t(c.head.size())), c.head)
            << c.what;
        EXPECT_EQ(names.back(), c.last) << c.what;
        EXPECT_EQ(listing.dirCount, std::min(c.dirs + c.links + 1, ListingCapacity)) << c.what;
        EXPECT_EQ(host.lines.count(QStringLiteral("Adresár má viac ako 9999 položiek, ďalšie sa nezobrazia")), 1)
            << c.what;
    }
}

// A translator that answers every text with a mark of its own, as the
// English translation does once the program has installed it.
class MarkingTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return QStringLiteral("translated: ") + QString::fromUtf8(source);
    }
};

// The line is translated when it is said, so a translator installed after
// the program has loaded (as the program installs its own) speaks it.
TEST(ListingCapacity, TheLineOfABigDirectorySpeaksTheInstalledTranslation)
{
    ScratchDir dir;
    for (int i = 0; i < ListingCapacity; ++i)
        dir.AddFile(std::to_string(i));
    MarkingTranslator translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    FakeListingHost host;
    ListingModel listing(host);
    EXPECT_TRUE(listing.ReadDirectory(dir.Path()));
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(host.lines.count(QStringLiteral("translated: Adresár má viac ako 9999 položiek, ďalšie sa nezobrazia")), 1)
        << host.lines.join(QStringLiteral("\n")).toStdString();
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
    host.sortKey = SortKey::Size;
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
// Root reads everything, so these cases run as an ordinary user. Each read
// counts as done; the line after the entry line tells why so little shows.
TEST(ListingProblems, ADirectoryThatCannotBeReadSaysWhyInTheLog)
{
    ScratchDir dir;
    std::string noAccess = dir.AddDir("mode000"), searchOnly = dir.AddDir("mode111");
    std::string readOnly = dir.AddDir("mode444");
    dir.AddDir("mode444/sub");
    dir.AddFile("mode444/file", 7);
    chmod(noAccess.c_str(), 0);
    chmod(searchOnly.c_str(), 0111);
    chmod(readOnly.c_str(), 0444);
    std::string vanished = dir.AddDir("vanished");
    rmdir(vanished.c_str());
    std::string file = dir.AddFile("was-a-directory") + "/";
    struct Case {
        std::string path;
        std::string names;
        std::string problem;
    };
    const Case cases[] = {
        {noAccess, "", "Adresár sa nedá čítať, prístup odmietnutý: "},
        {searchOnly, "", "Adresár sa nedá čítať, prístup odmietnutý: "},
        {vanished, "", "Adresár sa nedá čítať, adresár neexistuje: "},
        {file, "", "Adresár sa nedá čítať, nie je to adresár: "},
        {readOnly, ".. sub file ", "Údaje položiek adresára sa nedajú čítať, prístup odmietnutý: "},
    };
    for (const Case &c : cases) {
        std::string seen = RunUnprivileged([&] {
            FakeListingHost host;
            ListingModel listing(host);
            std::string text = listing.ReadDirectory(c.path) ? "" : "not read ";
            for (const std::string &name : Names(listing))
                text += name + " ";
            for (const QString &line : host.lines)
                text += "\n" + line.toStdString();
            return text;
        });
        EXPECT_EQ(seen, c.names + "\nVstup do adresára: " + c.path + "\n" + c.problem + c.path);
    }
}

TEST_F(ListingTest, AReadThatStoppedEarlyKeepsWhatWasReadAndSaysSo)
{
    platform::DirectorySnapshot partial;
    partial.status = platform::SearchStatus::Ok;
    partial.readError = EIO;
    partial.entries.resize(2);
    partial.entries[0].name = "read-before";
    partial.entries[1].name = "sub";
    partial.entries[1].attr = AttrDirectory;
    EXPECT_TRUE(listing.ReadDirectory("/media/usb/", partial));
    EXPECT_EQ(Names(listing), (std::vector<std::string>{"sub", "read-before"}));
    EXPECT_EQ(host.lines.back(), QStringLiteral("Čítanie adresára sa prerušilo, zobrazené sú len prečítané položky, "
                                                "chyba čítania zariadenia: /media/usb/"));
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

}  // namespace
