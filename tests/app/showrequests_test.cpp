// "Show in folder" asked by another program (gdbus) of the running windows
// on a private session bus, and the name already taken there.
#include "app/eventlogstore.h"
#include "app/forma.h"
#include "fileops/fmattr.h"
#include "tests/support/app_fixture.h"
#include "tests/support/private_bus.h"
#include "tests/support/scene_driver.h"
#include "tests/support/tree_support.h"

#include <QDBusConnection>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

const std::string Name = "org.freedesktop.FileManager1";

struct ShowRequestsTest : ::testing::Test {
    PrivateBus bus;
    ScratchDir dir;

    void SetUp() override
    {
        if (bus.Address().empty())
            GTEST_SKIP() << "dbus-daemon is needed";
        StartFreshApplication();
    }
    void TearDown() override { StopApplication(); }
    QDBusConnection Connect(const QString &name)
    {
        return QDBusConnection::connectToBus(QString::fromStdString(bus.Address()), name);
    }
    void Call(const std::string &method, const std::string &uri)
    {
        int exitCode = -1;
        std::string output =
            CallWithGdbus(bus.Address(), Name, "/org/freedesktop/FileManager1", Name + "." + method,
                          {"['" + uri + "']", "''"}, exitCode);
        EXPECT_EQ(exitCode, 0) << output;
    }
    std::string LastLogLine() const
    {
        const EventLogStore &log = MainWindow().LogLines();
        return log.Line(log.Count() - 1).toStdString();
    }
};

TEST_F(ShowRequestsTest, ItemsFoldersAndPropertiesOpenInTheFirstView)
{
    std::string folder = dir.AddDir("a folder");
    WriteFile(folder + "b item", "b");
    WriteFile(folder + "c item", "c");
    ASSERT_TRUE(MainWindow().ServeShowInFolder(Connect("served")));
    Nav().SwitchToSecondView();

    Call("ShowItems", "file://" + folder + "c%20item");
    EXPECT_EQ(Nav().ActiveView(), ViewNumber::First);
    EXPECT_EQ(Nav().Drives().viewPath[0], folder);
    EXPECT_EQ(CurrentName(), "c item");

    Call("ShowFolders", "file://" + dir.Path() + "a%20folder");
    EXPECT_EQ(Nav().Drives().viewPath[0], folder);
    EXPECT_EQ(Nav().CurrentIndex(), 0);

    Call("ShowItemProperties", "file://" + folder + "b%20item");
    EXPECT_EQ(CurrentName(), "b item");
    EXPECT_TRUE(QTest::qWaitFor([] { return AttributeDialog().isVisible(); }, 5000));
    AttributeDialog().hide();
    QDBusConnection::disconnectFromBus("served");
}

// A request for what is not there, or for a folder that is no directory,
// leaves the view where it is and says so in the log.
TEST_F(ShowRequestsTest, PathsThatNameNothingToShowAreRefusedAndTheViewStays)
{
    const std::string folder = dir.AddDir("shown");
    const std::string file = WriteFile(folder + "plain", "p");
    const std::string fifo = folder + "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_TRUE(MainWindow().ServeShowInFolder(Connect("refusing")));
    Call("ShowFolders", "file://" + folder);
    ASSERT_EQ(Nav().Drives().viewPath[0], folder);
    const struct {
        const char *method;
        std::string path, reason;
    } cases[] = {
        {"ShowFolders", folder + "missing", "neexistuje"},
        {"ShowFolders", file, "nie je adresár"},
        {"ShowFolders", fifo, "nie je adresár"},
        {"ShowItems", folder + "missing", "neexistuje"},
        {"ShowItems", file + "/below", "neexistuje"},
        {"ShowItemProperties", folder + "gone/item", "neexistuje"},
    };
    for (const auto &c : cases) {
        Call(c.method, "file://" + c.path);
        EXPECT_EQ(Nav().Drives().viewPath[0], folder) << c.method << " " << c.path;
        const std::string said = "Žiadosť iného programu ukázať „" + c.path + "“ odmietnutá: " + c.reason + ".";
        EXPECT_TRUE(LastLogLine().ends_with(" : " + said)) << c.method << ": " << LastLogLine();
    }
    // A FIFO is an item like any other: its folder shows with it current.
    Call("ShowItems", "file://" + fifo);
    EXPECT_EQ(CurrentName(), "fifo");
    QDBusConnection::disconnectFromBus("refusing");
}

TEST_F(ShowRequestsTest, WhereAnotherProgramServesItTheProgramRunsWithoutAndSaysSo)
{
    QDBusConnection other = Connect("other");
    ASSERT_TRUE(other.registerService(QString::fromStdString(Name)));
    EXPECT_FALSE(MainWindow().ServeShowInFolder(Connect("second")));
    EXPECT_NE(LastLogLine().find("org.freedesktop.FileManager1 už poskytuje iný program"), std::string::npos)
        << LastLogLine();
    EXPECT_FALSE(MainWindow().ServeShowInFolder(QDBusConnection::connectToBus(QString("unix:path=/nonexistent"), "none")));
    EXPECT_NE(LastLogLine().find("nie je dostupná"), std::string::npos) << LastLogLine();
    QDBusConnection::disconnectFromBus("other");
    QDBusConnection::disconnectFromBus("second");
    QDBusConnection::disconnectFromBus("none");
}

}  // namespace
