// The navigator on its own, without any window: its operations change its
// state and report every change through its signals.
#include "model/draggedobjects.h"
#include "model/navigator.h"
#include "model/sorting.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/test_drives.h"
#include "tests/support/tree_support.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// What a navigator asks of the views that show it: layouts of the entries
// (whether they fly out of the anchor), drive layouts, trail records
// entered, and waits begun and ended.
class Requests {
public:
    explicit Requests(Navigator &nav)
    {
        QObject::connect(&nav, &Navigator::layoutWanted,
                         [this](Arrival arrival) { entryLayouts.push_back(arrival != Arrival::Glide); });
        QObject::connect(&nav, &Navigator::drivesFound, [this] { ++driveLayouts; });
        QObject::connect(&nav, &Navigator::trailRecordEntered, [this](int level) { enteredLevels.push_back(level); });
        QObject::connect(&nav, &Navigator::waitStarted, [this] { ++waits; });
        QObject::connect(&nav, &Navigator::waitEnded, [this] { --waits; });
    }

    std::vector<bool> entryLayouts;
    int driveLayouts = 0;
    std::vector<int> enteredLevels;
    int waits = 0;
};

std::vector<std::string> Names(const Navigator &nav)
{
    std::vector<std::string> names;
    for (int i = 0; i < nav.Listing().count; ++i)
        names.push_back(nav.Listing().items[size_t(i)]->name);
    return names;
}

int IndexOf(const Navigator &nav, const std::string &name)
{
    std::vector<std::string> names = Names(nav);
    auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : int(it - names.begin());
}

// Walks from the drive level into path (ending in "/", on the root file
// system) one directory at a time, as Enter on each does.
void WalkInto(Navigator &nav, const std::string &path)
{
    nav.SelectDrive(0);
    nav.ActOnCurrentObject();
    for (size_t from = 1, slash; (slash = path.find('/', from)) != std::string::npos; from = slash + 1) {
        nav.SelectEntry(IndexOf(nav, path.substr(from, slash - from)));
        nav.ActOnCurrentObject();
    }
}

struct NavigatorTest : ::testing::Test {
    NavigatorTest()
    {
        dir.AddDir("inner");
        dir.AddFile("b.txt", 100);
        dir.AddFile("a.txt", 300);
        nav.FindDrives();
    }

    ScratchDir dir;
    Navigator nav{TestDrives()};
    Requests host{nav};
};

TEST_F(NavigatorTest, DrivesAreFoundWithBothViewsAtTheDriveLevel)
{
    Navigator fresh(TestDrives());
    Requests freshHost(fresh);
    QSignalSpy locations(&fresh, &Navigator::locationShown);
    QSignalSpy walked(&fresh, &Navigator::walkedDriveChanged);
    QSignalSpy found(&fresh, &Navigator::drivesFound);
    fresh.FindDrives();
    ASSERT_GE(fresh.Drives().driveCount, 1);
    EXPECT_EQ(fresh.Drives().root[0], "/");
    EXPECT_EQ(fresh.WalkedDrive(), 0);
    EXPECT_EQ(fresh.Depth(), 0);
    ASSERT_EQ(locations.count(), 2);
    for (const QList<QVariant> &location : locations)
        EXPECT_TRUE(location[1].value<std::string>().empty());
    EXPECT_EQ(walked.count(), 1);
    EXPECT_EQ(found.count(), 1);
    EXPECT_EQ(freshHost.driveLayouts, 1);
}

TEST_F(NavigatorTest, EnteringAndLeavingReportsEachChangeAndRestoresTheDirectoryLeft)
{
    QSignalSpy depths(&nav, &Navigator::depthChanged);
    QSignalSpy locations(&nav, &Navigator::locationShown);
    WalkInto(nav, dir.Path());
    const int depth = int(std::count(dir.Path().begin(), dir.Path().end(), '/'));
    EXPECT_EQ(nav.Depth(), depth);
    EXPECT_EQ(depths.count(), depth);
    EXPECT_EQ(depths.last()[0].toInt(), depth);
    EXPECT_EQ(locations.last()[1].value<std::string>(), dir.Path());
    EXPECT_EQ(nav.Drives().viewPath[0], dir.Path());
    EXPECT_EQ(Names(nav), (std::vector<std::string>{"..", "inner", "a.txt", "b.txt"}));
    EXPECT_TRUE(nav.ParentCurrent());
    EXPECT_EQ(host.waits, 0) << "every wait begun has ended";

    nav.SelectEntry(IndexOf(nav, "inner"));
    nav.ActOnCurrentObject();
    EXPECT_EQ(nav.Depth(), depth + 1);
    EXPECT_EQ(nav.Listing().trail[size_t(depth)].name, "inner");
    ASSERT_FALSE(host.enteredLevels.empty());
    EXPECT_EQ(host.enteredLevels.back(), depth) << "the view places the record entered";
    EXPECT_TRUE(host.entryLayouts.back()) << "the entries fly out of the anchor";

    QSignalSpy current(&nav, &Navigator::currentChanged);
    nav.GoBack();
    EXPECT_EQ(nav.Depth(), depth);
    EXPECT_EQ(nav.Current().name, "inner");
    ASSERT_FALSE(current.isEmpty());
    EXPECT_EQ(current.last()[0].toInt(), nav.CurrentIndex());
}

TEST_F(NavigatorTest, MarksSortingAndTheViewsChangeOnlyThroughTheirOperations)
{
    WalkInto(nav, dir.Path());
    nav.ToggleMark();  // ".." is never marked
    EXPECT_EQ(nav.MarkedCount(), 0);
    QSignalSpy marks(&nav, &Navigator::marksChanged);
    nav.SelectEntry(IndexOf(nav, "b.txt"));
    nav.ToggleMark();
    EXPECT_EQ(nav.MarkedCount(), 1);
    EXPECT_EQ(nav.Listing().markedSize, 100);
    EXPECT_EQ(marks.count(), 1);

    QSignalSpy keys(&nav, &Navigator::sortKeyChanged);
    nav.SortListing(SortKey::Name);  // the key already chosen
    EXPECT_TRUE(keys.isEmpty());
    nav.SortListing(SortKey::Size);
    EXPECT_EQ(keys.count(), 1);
    EXPECT_EQ(Names(nav), (std::vector<std::string>{"..", "inner", "b.txt", "a.txt"}));
    EXPECT_EQ(nav.Current().name, "b.txt");
    nav.SortListing(SortKey::Name);

    QSignalSpy views(&nav, &Navigator::activeViewChanged);
    QSignalSpy driveLevel(&nav, &Navigator::driveLevelShown);
    nav.SwitchToSecondView();
    EXPECT_EQ(nav.ActiveView(), ViewNumber::Second);
    EXPECT_EQ(nav.Depth(), 0);
    EXPECT_EQ(views.count(), 1);
    EXPECT_EQ(driveLevel.count(), 1);
    nav.SwitchToFirstView();
    EXPECT_EQ(nav.Depth(), int(std::count(dir.Path().begin(), dir.Path().end(), '/')));
    EXPECT_EQ(Names(nav), (std::vector<std::string>{"..", "inner", "a.txt", "b.txt"}));
    EXPECT_EQ(nav.MarkedCount(), 0) << "a view's directory is read anew";
}

// What a view shows after a walk: its drive, depth, trail below the drive
// root, listing and current entry, and where the drive and the view stand.
struct WalkedState {
    int walkedDrive, viewDrive, viewPathDrive, depth, current;
    std::string drivePath, viewPath;
    std::vector<std::string> trail, names;

    explicit WalkedState(const Navigator &nav)
        : walkedDrive(nav.WalkedDrive()), viewDrive(nav.Drives().viewDrive[0]),
          viewPathDrive(nav.Drives().viewPathDrive[0]), depth(nav.Depth()), current(nav.CurrentIndex()),
          drivePath(nav.Drives().path[size_t(nav.WalkedDrive())]), viewPath(nav.Drives().viewPath[0]),
          names(Names(nav))
    {
        for (int level = 0; level < depth; ++level)
            trail.push_back(nav.Listing().trail[size_t(level)].name);
    }
    bool operator==(const WalkedState &) const = default;
};

void PrintTo(const WalkedState &s, std::ostream *out)
{
    *out << "drive " << s.walkedDrive << " (view " << s.viewDrive << ", view path " << s.viewPathDrive << ") depth "
         << s.depth << " current " << s.current << " drive path " << s.drivePath << " view path " << s.viewPath
         << " trail";
    for (const std::string &name : s.trail)
        *out << " [" << name << "]";
    *out << " names";
    for (const std::string &name : s.names)
        *out << " [" << name << "]";
}

// Walks from the drive level into below (relative to the drive's root, each
// name ending in "/") one directory at a time.
void WalkOnDrive(Navigator &nav, int drive, const std::string &below)
{
    nav.SelectDrive(drive);
    nav.ActOnCurrentObject();
    for (size_t from = 0, slash; (slash = below.find('/', from)) != std::string::npos; from = slash + 1) {
        nav.SelectEntry(IndexOf(nav, below.substr(from, slash - from)));
        nav.ActOnCurrentObject();
    }
}

TEST_F(NavigatorTest, OpeningADirectoryEndsWhereWalkingThereDoes)
{
    dir.AddDir("inner/deeper");
    dir.AddFile("inner/deeper/c.txt");
    for (bool onOwnDrive : {false, true}) {
        SCOPED_TRACE(onOwnDrive ? "the directory's own drive, mounted below /" : "the root file system");
        const std::vector<std::string> roots = onOwnDrive ? std::vector<std::string>{dir.Path()} : std::vector<std::string>{};
        Navigator walker(TestDrives(roots)), opener(TestDrives(roots));
        walker.FindDrives();
        opener.FindDrives();
        int drive = 0;
        std::string below = dir.Path().substr(1) + "inner/deeper/";
        if (onOwnDrive) {
            drive = 1;
            below = "inner/deeper/";
        }
        WalkOnDrive(walker, drive, below);
        ASSERT_EQ(walker.WalkedDrive(), drive);
        QSignalSpy locations(&opener, &Navigator::locationShown);
        ASSERT_TRUE(opener.OpenDirectory(dir.Path() + "inner/deeper/"));
        EXPECT_EQ(WalkedState(opener), WalkedState(walker));
        EXPECT_EQ(opener.Drives().currentDrive, drive);
        EXPECT_EQ(locations.last()[1].value<std::string>(), dir.Path() + "inner/deeper/");
        EXPECT_EQ(Names(opener), (std::vector<std::string>{"..", "c.txt"}));
        EXPECT_TRUE(opener.ParentCurrent());
    }
}

// Record 0 of the trail stands for the root of the drive just entered, also
// after a walk on another drive left its own root's name there.
TEST_F(NavigatorTest, EnteringADriveNamesTheTrailsFirstRecordAfterItsRoot)
{
    Navigator walker(TestDrives({dir.Path()}));
    walker.FindDrives();
    const int scratchDrive = 1;  // after the root file system
    const std::string scratchRoot = dir.Path().substr(0, dir.Path().size() - 1);
    struct Case {
        int drive;
        std::string recordName;
    };
    for (const Case &c : {Case{scratchDrive, scratchRoot}, Case{0, "/"}, Case{scratchDrive, scratchRoot}}) {
        SCOPED_TRACE(c.recordName);
        walker.ShowDriveLevel();
        WalkOnDrive(walker, c.drive, "");
        ASSERT_EQ(walker.Depth(), 1);
        EXPECT_EQ(walker.Listing().trail[0].name, c.recordName);
        EXPECT_EQ(walker.Listing().trail[0].attr, AttrDirectory);
    }
}

TEST_F(NavigatorTest, ADirectoryDeeperThanTheTrailIsNotOpened)
{
    std::string deep = "/";
    for (int level = 1; level <= TrailCapacity; ++level)
        deep += "d/";
    QSignalSpy log(&nav, &Navigator::logLine);
    EXPECT_FALSE(nav.OpenDirectory(deep));
    EXPECT_EQ(nav.Depth(), 0);
    EXPECT_TRUE(nav.Drives().viewPath[0].empty());
    ASSERT_EQ(log.count(), 1);
    EXPECT_EQ(log[0][0].toString(), QStringLiteral("Hĺbka adresárov je obmedzená na 100 úrovní, adresár sa neotvorí: ")
                                        + QString::fromStdString(deep));
    // One level less is as deep as walking goes.
    EXPECT_TRUE(nav.OpenDirectory(deep.substr(0, deep.size() - 2)));
    EXPECT_EQ(nav.Depth(), TrailCapacity);
}

TEST_F(NavigatorTest, AnObjectIsShownInTheFirstViewWithItCurrent)
{
    nav.SwitchToSecondView();
    QSignalSpy views(&nav, &Navigator::activeViewChanged);
    ASSERT_TRUE(nav.ShowObject(dir.Path() + "b.txt"));
    EXPECT_EQ(nav.ActiveView(), ViewNumber::First);
    EXPECT_EQ(views.count(), 1);
    EXPECT_EQ(nav.Drives().viewPath[0], dir.Path());
    EXPECT_EQ(nav.Current().name, "b.txt");
    // An object that is not listed leaves the first entry current.
    ASSERT_TRUE(nav.ShowObject(dir.Path() + "inner/missing"));
    EXPECT_EQ(nav.Drives().viewPath[0], dir.Path() + "inner/");
    EXPECT_EQ(nav.CurrentIndex(), 0);
    EXPECT_FALSE(nav.ShowObject("no-directory"));
}

TEST_F(NavigatorTest, ARefreshKeepsTheCurrentEntryTheMarksAndTellsWhereEachEntryStood)
{
    dir.AddFile("c.txt", 50);
    ASSERT_TRUE(nav.OpenDirectory(dir.Path()));
    for (const char *name : {"a.txt", "c.txt"}) {
        nav.SelectEntry(IndexOf(nav, name));
        nav.ToggleMark();
    }
    nav.SelectEntry(IndexOf(nav, "b.txt"));
    std::vector<std::string> before = Names(nav);

    // Another program adds a file before the others and removes a marked one.
    dir.AddFile("0 new.txt", 1);
    RemoveTree(dir.Path() + "a.txt");
    QSignalSpy views(&nav, &Navigator::activeViewChanged);
    std::vector<std::vector<int>> moves;
    QObject::connect(&nav, &Navigator::entriesReordered, [&](const std::vector<int> &previous) { moves.push_back(previous); });
    host.entryLayouts.clear();
    nav.RefreshView();

    const std::vector<std::string> after = Names(nav);
    EXPECT_EQ(after, (std::vector<std::string>{"..", "inner", "0 new.txt", "b.txt", "c.txt"}));
    EXPECT_EQ(nav.Current().name, "b.txt");
    EXPECT_EQ(nav.MarkedCount(), 1);
    EXPECT_TRUE(nav.Listing().items[size_t(IndexOf(nav, "c.txt"))]->marked);
    EXPECT_EQ(nav.Listing().markedSize, ByteTotal(50));
    ASSERT_EQ(moves.size(), 1u);
    const std::vector<int> &previous = moves.front();
    ASSERT_EQ(previous.size(), after.size());
    for (size_t i = 0; i < after.size(); ++i) {
        if (after[i] == "0 new.txt")
            EXPECT_EQ(previous[i], -1);  // new: it flies in
        else
            EXPECT_EQ(before[size_t(previous[i])], after[i]);
    }
    EXPECT_EQ(host.entryLayouts, std::vector<bool>{false});  // glide, not start again from the anchor
    EXPECT_EQ(views.count(), 0);                            // so the camera is not placed again

    // When the current object goes, the entry at its place becomes current.
    RemoveTree(dir.Path() + "b.txt");
    nav.RefreshView();
    EXPECT_EQ(nav.Current().name, "c.txt");
}

// The shown directory removed by another program: the refresh goes up to
// the nearest directory that still stands, and a directory made again
// there lists.
TEST_F(NavigatorTest, ARefreshOfARemovedDirectoryGoesUpToWhatStillStands)
{
    const std::string deep = dir.AddDir("inner/deeper");
    ASSERT_EQ(mkdir((deep + "deepest").c_str(), 0700), 0);
    ASSERT_TRUE(nav.OpenDirectory(deep + "deepest/"));
    RemoveTree(dir.Path() + "inner");
    nav.RefreshView();
    EXPECT_EQ(nav.Drives().viewPath[0], dir.Path());
    EXPECT_EQ(Names(nav), (std::vector<std::string>{"..", "a.txt", "b.txt"}));

    // A file in the removed directory's place is no directory either.
    ASSERT_TRUE(nav.OpenDirectory(dir.AddDir("again")));
    RemoveTree(dir.Path() + "again");
    dir.AddFile("again", 1);
    nav.RefreshView();
    EXPECT_EQ(nav.Drives().viewPath[0], dir.Path());

    // A directory that still stands is re-read where it is.
    const std::string standing = dir.AddDir("standing");
    ASSERT_TRUE(nav.OpenDirectory(standing));
    dir.AddFile("standing/new.txt", 1);
    nav.RefreshView();
    EXPECT_EQ(nav.Drives().viewPath[0], standing);
    EXPECT_EQ(Names(nav), (std::vector<std::string>{"..", "new.txt"}));
}

TEST_F(NavigatorTest, ADragCarriesTheEntryOrEveryMarkedOneButNeverTheParent)
{
    ASSERT_TRUE(nav.OpenDirectory(dir.Path()));
    EXPECT_EQ(DraggedObjects(nav, IndexOf(nav, "b.txt")), std::vector<std::string>{dir.Path() + "b.txt"});
    EXPECT_TRUE(DraggedObjects(nav, IndexOf(nav, "..")).empty());
    EXPECT_TRUE(DraggedObjects(nav, 99).empty());
    for (const char *name : {"a.txt", "inner"}) {
        nav.SelectEntry(IndexOf(nav, name));
        nav.ToggleMark();
    }
    // A marked entry carries the whole group; an unmarked one only itself.
    EXPECT_EQ(DraggedObjects(nav, IndexOf(nav, "a.txt")),
              (std::vector<std::string>{dir.Path() + "inner", dir.Path() + "a.txt"}));
    EXPECT_EQ(DraggedObjects(nav, IndexOf(nav, "b.txt")), std::vector<std::string>{dir.Path() + "b.txt"});
    nav.ShowDriveLevel();
    EXPECT_TRUE(DraggedObjects(nav, 0).empty());
}

}  // namespace
