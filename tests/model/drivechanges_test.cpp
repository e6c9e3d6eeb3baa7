// Drives mounted and unmounted while the program runs: the drive table
// follows, the views keep what still exists and leave what went.
#include "model/navigator.h"
#include "tests/support/scratch_dir.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using platform::DriveInfo;

// A navigator whose drives are what the test says is mounted at the moment;
// the directories of the drives below the root are scratch directories.
struct DriveChanges : ::testing::Test {
    DriveChanges()
    {
        a.AddDir("deep");
        b.AddDir("deeper");
        mounted = {Root(), Fixed(a), Fixed(b)};
        nav.FindDrives();
        QObject::connect(&nav, &Navigator::logLine, [this](const QString &line) { log << line; });
    }

    static DriveInfo Root() { return {"/", platform::DriveFixed, ""}; }
    static DriveInfo Fixed(const ScratchDir &dir, const std::string &label = "")
    {
        return {dir.Path(), platform::DriveFixed, label};
    }
    int IndexOf(const ScratchDir &dir) const
    {
        for (int i = 0; i < nav.Drives().driveCount; ++i)
            if (nav.Drives().root[size_t(i)] == dir.Path())
                return i;
        return -1;
    }
    // Enters the drive of dir from the drive level, then the directory named sub.
    void Walk(const ScratchDir &dir, const std::string &sub)
    {
        nav.SelectDrive(IndexOf(dir));
        nav.EnterCurrentDrive();
        for (int i = 0; i < nav.Listing().count; ++i)
            if (nav.Listing().items[size_t(i)]->name == sub)
                nav.SelectEntry(i);
        nav.ActivateEntry();
    }
    std::vector<std::string> Roots() const
    {
        std::vector<std::string> roots;
        for (int i = 0; i < nav.Drives().driveCount; ++i)
            roots.push_back(nav.Drives().root[size_t(i)]);
        return roots;
    }

    ScratchDir a, b, later;
    std::vector<DriveInfo> mounted;
    Navigator nav{[this] { return mounted; }};
    QStringList log;
};

TEST_F(DriveChanges, ADriveMountedLaterJoinsInOrderAndTheOthersKeepTheirPlaces)
{
    Walk(b, "deeper");
    nav.SwitchToSecondView();
    Walk(a, "deep");
    QSignalSpy changed(&nav, &Navigator::drivesChanged);
    // The new drive sorts among the others by its root, wherever that is.
    std::vector<DriveInfo> sorted = {Fixed(a), Fixed(b), {later.Path(), platform::DriveRemovable, "STICK"}};
    std::sort(sorted.begin(), sorted.end(), [](const DriveInfo &x, const DriveInfo &y) { return x.root < y.root; });
    mounted = {Root()};
    mounted.insert(mounted.end(), sorted.begin(), sorted.end());
    nav.UpdateDrives();

    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(Roots(), (std::vector<std::string>{"/", sorted[0].root, sorted[1].root, sorted[2].root}));
    const DriveTable &drives = nav.Drives();
    const size_t added = size_t(IndexOf(later));
    EXPECT_EQ(drives.kind[added], platform::DriveRemovable);
    EXPECT_EQ(drives.volume[added], "STICK");
    EXPECT_EQ(drives.path[added], later.Path());
    EXPECT_EQ(drives.path[size_t(IndexOf(b))], b.Path() + "deeper/") << "a drive's current directory stays";
    EXPECT_EQ(drives.viewPathDrive[0], IndexOf(b));
    EXPECT_EQ(drives.viewDrive[1], IndexOf(a));
    EXPECT_EQ(nav.WalkedDrive(), IndexOf(a));
    EXPECT_EQ(nav.Depth(), 2) << "the shown directory stays shown";
    EXPECT_TRUE(log.contains(QStringLiteral("Nová jednotka: ") + QString::fromStdString(later.Path())));

    nav.SwitchToFirstView();
    EXPECT_EQ(nav.WalkedDrive(), IndexOf(b));
    EXPECT_EQ(drives.viewPath[0], b.Path() + "deeper/");
}

TEST_F(DriveChanges, TheViewsOnADriveThatLeftGoToTheDriveLevel)
{
    const struct {
        const char *what;
        bool activeViewOnIt;
    } cases[] = {{"the current view", true}, {"the other view", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        mounted = {Root(), Fixed(a), Fixed(b)};
        nav.UpdateDrives();
        nav.SwitchToSecondView();
        Walk(a, "deep");
        nav.SwitchToFirstView();
        Walk(b, "deeper");
        if (!c.activeViewOnIt)
            nav.SwitchToSecondView();
        // b leaves: the first view, on b, loses its place.
        QSignalSpy levels(&nav, &Navigator::driveLevelShown);
        log.clear();
        mounted = {Root(), Fixed(a)};
        nav.UpdateDrives();

        EXPECT_EQ(Roots(), (std::vector<std::string>{"/", a.Path()}));
        const DriveTable &drives = nav.Drives();
        const ViewNumber viewOnB = ViewNumber::First;
        EXPECT_TRUE(drives.viewPath[size_t(viewOnB)].empty());
        EXPECT_EQ(drives.viewPath[size_t(OtherView(viewOnB))], a.Path() + "deep/");
        EXPECT_TRUE(log.contains(QStringLiteral("Jednotka odpojená: ") + QString::fromStdString(b.Path())));
        EXPECT_TRUE(log.contains(QStringLiteral("Jednotka %1 už nie je pripojená: pohľad %2 prechádza na výber disku.")
                                     .arg(QString::fromStdString(b.Path()))
                                     .arg(int(viewOnB) + 1)))
            << log.join('\n').toStdString();
        EXPECT_EQ(nav.Depth(), c.activeViewOnIt ? 0 : 2);
        EXPECT_EQ(levels.count(), c.activeViewOnIt ? 1 : 0);
        EXPECT_LT(nav.WalkedDrive(), drives.driveCount);
        EXPECT_LT(drives.currentDrive, drives.driveCount);

        nav.SwitchToView(viewOnB);
        EXPECT_EQ(nav.Depth(), 0) << "the view on the drive that left shows the drive level";
        nav.SwitchToView(OtherView(viewOnB));
        EXPECT_EQ(nav.Depth(), 2);
        EXPECT_EQ(nav.Drives().root[size_t(nav.WalkedDrive())], a.Path());
        nav.SwitchToFirstView();
        nav.ShowDriveLevel();
    }
}

TEST_F(DriveChanges, NothingHappensWhileTheDrivesStayTheSameAndALabelChangeIsTold)
{
    QSignalSpy changed(&nav, &Navigator::drivesChanged);
    nav.UpdateDrives();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(log.isEmpty());

    mounted[1].volume = "NEW";
    nav.UpdateDrives();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(nav.Drives().volume[1], "NEW");
    EXPECT_TRUE(log.isEmpty()) << "no drive came or went";
}

TEST_F(DriveChanges, TheTableHoldsTheFirstDrivesUpToItsLimit)
{
    std::vector<ScratchDir> dirs(size_t(DriveCapacity + 3));
    mounted = {Root()};
    for (const ScratchDir &dir : dirs)
        mounted.push_back(Fixed(dir));
    std::sort(mounted.begin() + 1, mounted.end(), [](const DriveInfo &x, const DriveInfo &y) { return x.root < y.root; });
    nav.UpdateDrives();
    ASSERT_EQ(nav.Drives().driveCount, DriveCapacity);
    EXPECT_EQ(nav.Drives().root[size_t(DriveCapacity - 1)], mounted[size_t(DriveCapacity - 1)].root);
}

}  // namespace
