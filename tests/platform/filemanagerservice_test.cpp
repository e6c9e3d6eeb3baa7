// The "show in folder" service on a private session bus, called by another
// program (gdbus) as browsers and editors call it.
#include "platform/filemanagerservice.h"
#include "tests/support/private_bus.h"

#include <QDBusConnection>
#include <gtest/gtest.h>

namespace {

struct RecordedRequests : platform::FileManagerRequests {
    std::vector<std::string> calls;
    void Record(const std::string &what, const std::vector<std::string> &paths)
    {
        std::string call = what;
        for (const std::string &path : paths)
            call += " [" + path + "]";
        calls.push_back(call);
    }
    void ShowFolders(const std::vector<std::string> &paths) override { Record("folders", paths); }
    void ShowNetworkFolder(const std::string &address) override { Record("network folder", {address}); }
    void ShowItems(const std::vector<std::string> &paths) override { Record("items", paths); }
    void ShowItemProperties(const std::vector<std::string> &paths) override { Record("properties", paths); }
};

const std::string Name = "org.freedesktop.FileManager1";
const std::string Object = "/org/freedesktop/FileManager1";

struct FileManagerServiceTest : ::testing::Test {
    PrivateBus bus;
    RecordedRequests requests;

    void SetUp() override
    {
        if (bus.Address().empty())
            GTEST_SKIP() << "dbus-daemon is needed";
    }
    QDBusConnection Connect(const QString &name)
    {
        return QDBusConnection::connectToBus(QString::fromStdString(bus.Address()), name);
    }
    std::string Call(const std::string &method, const std::string &uris, int &exitCode)
    {
        return CallWithGdbus(bus.Address(), Name, Object, Name + "." + method, {uris, "''"}, exitCode);
    }
};

TEST_F(FileManagerServiceTest, AnotherProgramsRequestsArriveWithTheirLocalPaths)
{
    platform::FileManagerService service(requests);
    ASSERT_TRUE(service.Register(Connect("served")));
    const std::string uris = "['file:///tmp/a%20b', 'https://example.org/x', 'file://elsewhere.example/y', "
                             "'file:///tmp/bad%FF']";
    int exitCode = -1;
    for (const char *method : {"ShowItems", "ShowFolders", "ShowItemProperties"}) {
        std::string output = Call(method, uris, exitCode);
        EXPECT_EQ(exitCode, 0) << method << ": " << output;
        EXPECT_EQ(output, "()\n") << method;
    }
    EXPECT_EQ(requests.calls, (std::vector<std::string>{"items [/tmp/a b] [/tmp/bad\xff]",
                                                        "folders [/tmp/a b] [/tmp/bad\xff]",
                                                        "properties [/tmp/a b] [/tmp/bad\xff]"}));
    // Folders none of which is local: the first network place is mounted.
    requests.calls.clear();
    Call("ShowFolders", "['https://example.org/x', 'sftp://ann@nas/home/ann/', 'smb://nas/share/']", exitCode);
    Call("ShowItems", "['sftp://ann@nas/home/ann/notes.txt']", exitCode);
    EXPECT_EQ(requests.calls, (std::vector<std::string>{"network folder [sftp://ann@nas/home/ann/]", "items"}));
    // The interface has exactly the desktop's signatures.
    Call("ShowItems", "'file:///not-a-list'", exitCode);
    EXPECT_NE(exitCode, 0);
    EXPECT_EQ(requests.calls.size(), 2u);
    QDBusConnection::disconnectFromBus("served");
}

TEST_F(FileManagerServiceTest, WhereAnotherProgramOwnsTheNameTheServiceStandsAside)
{
    RecordedRequests first;
    platform::FileManagerService owner(first);
    ASSERT_TRUE(owner.Register(Connect("owner")));
    platform::FileManagerService second(requests);
    QDBusConnection secondConnection = Connect("second");
    EXPECT_FALSE(second.Register(secondConnection));
    EXPECT_EQ(secondConnection.objectRegisteredAt(QString::fromStdString(Object)), nullptr);

    int exitCode = -1;
    Call("ShowFolders", "['file:///tmp']", exitCode);
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(first.calls, std::vector<std::string>{"folders [/tmp]"});
    EXPECT_TRUE(requests.calls.empty());

    EXPECT_FALSE(second.Register(QDBusConnection::connectToBus(QString("unix:path=/nonexistent/bus"), "none")));
    QDBusConnection::disconnectFromBus("owner");
    QDBusConnection::disconnectFromBus("second");
    QDBusConnection::disconnectFromBus("none");
}

}  // namespace
