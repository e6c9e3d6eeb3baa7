// Network places opened, shown and unmounted through the main window,
// beside the SFTP share of tests/support/with_sftp_share.sh.
#include "app/forma.h"
#include "panel/fmmanazer.h"
#include "platform/networkmounts.h"
#include "tests/platform/sftp_share.h"
#include "tests/support/app_fixture.h"
#include "tests/support/program_run.h"
#include "tests/support/scene_driver.h"
#include "tests/support/tree_support.h"
#include "tests/support/window_events.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMessageBox>
#include <QTest>
#include <filesystem>

namespace {

struct NetworkPlaceCommands : SftpShare {
    void SetUp() override
    {
        SftpShare::SetUp();
        if (IsSkipped())
            return;
        // A host name of the server for each test (see AddressOn).
        static int test = 1;
        address = AddressOn("127.0.0." + std::to_string(++test));
        host = "127.0.0." + std::to_string(test);
        StopApplication();
        StartApplication(std::string(), {}, true);
    }
    void TearDown() override
    {
        StopApplication();
        int exitCode = 0;
        for (const platform::NetworkMount &mount : platform::NetworkMounts())
            RunProgram({"gio", "mount", "--unmount", mount.address}, {}, &exitCode);
        WaitFor([] { return platform::NetworkMounts().empty(); });
    }

    // The text of the next message box, which is then closed.
    void CloseNextBox(std::string &text)
    {
        WhenModalShown([&text](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            text = box ? box->text().toStdString() : "no message box: " + modal->objectName().toStdString();
            if (box)
                box->button(QMessageBox::Ok)->click();
            else
                modal->close();
        });
    }

    std::string host;

    int WalkedDriveKind() { return Nav().Drives().kind[size_t(Nav().WalkedDrive())]; }
};

TEST_F(NetworkPlaceCommands, AnAddressOpensOnARemoteDriveShownByItsAddressAndUnmountLeavesIt)
{
    WriteFile(share + "report.txt", "numbers");
    int logFrom = LogLineCount();
    ASSERT_TRUE(MainWindow().OpenNetworkAddress(address));

    EXPECT_EQ(WalkedDriveKind(), platform::DriveRemote);
    const DriveTable &drives = Nav().Drives();
    EXPECT_EQ(drives.volume[size_t(Nav().WalkedDrive())], User() + " on " + host);
    EXPECT_GE(IndexOfName("report.txt"), 0) << "the share's files are listed";
    EXPECT_EQ(MainWindow().PathPanel().text().toStdString(), " " + address) << "shown as the user knows it";
    EXPECT_EQ(FilePanel().Panel1->text().toStdString(), " " + address);
    EXPECT_TRUE(LogTexts(logFrom).contains(QStringLiteral("Pripája sa: ") + QString::fromStdString(address)));

    // From the drive level, the remote drive chosen, "Odpojiť" ends the mount.
    Nav().ShowDriveLevel();
    Nav().SelectDrive(Nav().WalkedDrive());
    const std::string root = drives.root[size_t(drives.currentDrive)];
    logFrom = LogLineCount();
    MainWindow().Actions().unmountAction->trigger();
    EXPECT_TRUE(WaitFor([] { return platform::NetworkMounts().empty(); }));
    for (int i = 0; i < drives.driveCount; ++i)
        EXPECT_NE(drives.root[size_t(i)], root) << "the drive left the drive level";
    EXPECT_TRUE(LogTexts(logFrom).contains(QStringLiteral("Odpojené: ") + QString::fromStdString(root)));
}

TEST_F(NetworkPlaceCommands, AShareThatVanishesUnderAViewSendsTheViewToTheDriveLevel)
{
    ASSERT_TRUE(MainWindow().OpenNetworkAddress(address));
    ASSERT_GT(Nav().Depth(), 0);
    const std::string root = Nav().WalkedDriveRoot();
    int logFrom = LogLineCount();
    int exitCode = -1;
    RunProgram({"gio", "mount", "--unmount", address}, {}, &exitCode);  // another program ends it
    ASSERT_EQ(exitCode, 0);
    EXPECT_TRUE(WaitFor([] { return Nav().Depth() == 0; })) << "the view left the vanished share";
    EXPECT_TRUE(LogTexts(logFrom).contains(
        QStringLiteral("Jednotka %1 už nie je pripojená: pohľad %2 prechádza na výber disku.")
            .arg(QString::fromStdString(root))
            .arg(1)))
        << LogTexts(logFrom).join('\n').toStdString();
}

TEST_F(NetworkPlaceCommands, AFailedMountIsToldInABoxAndTheLogAndTheViewStays)
{
    const struct {
        const char *what;
        std::string address;
    } cases[] = {
        {"a user without a key", "sftp://nobody-here@" + address.substr(address.find('@') + 1)},
        {"an unknown host", "sftp://" + User() + "@no-such-host.invalid/"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        int logFrom = LogLineCount();
        std::string boxText;
        CloseNextBox(boxText);
        EXPECT_FALSE(MainWindow().OpenNetworkAddress(c.address));
        const std::string told = "Adresu " + c.address + " sa nepodarilo otvoriť: ";
        EXPECT_TRUE(boxText.starts_with(told)) << boxText;
        EXPECT_GT(boxText.size(), told.size()) << "with GIO's reason";
        bool logged = false;
        for (const QString &line : LogTexts(logFrom))
            logged = logged || line.startsWith(QStringLiteral("Pripojenie zlyhalo: ") + QString::fromStdString(c.address));
        EXPECT_TRUE(logged);
        EXPECT_EQ(Nav().Depth(), 0);
    }
}

// The server's changes reach the view by themselves, though the file bridge
// tells inotify nothing of them.
TEST_F(NetworkPlaceCommands, ChangesOnTheServerAppearAndARemovedDirectorySendsTheViewUp)
{
    ASSERT_EQ(std::filesystem::create_directories(share + "old/inner"), true);
    ASSERT_TRUE(MainWindow().OpenNetworkAddress(address + "old/inner/"));
    EXPECT_EQ(MainWindow().PathPanel().text().toStdString(), " " + address + "old/inner/");

    // The server tells times in whole seconds: a change is seen once it
    // falls in another second than the directory's last.
    const time_t opened = time(nullptr);
    WaitFor([&] { return time(nullptr) > opened; }, 2000);
    WriteFile(share + "old/inner/made there.txt", "new");
    EXPECT_TRUE(WaitFor([] { return IndexOfName("made there.txt") >= 0; }, 15000)) << "a file made on the server";

    RemoveTree(share + "old");
    EXPECT_TRUE(WaitFor([&] { return MainWindow().PathPanel().text().toStdString() == " " + address; }, 15000))
        << "the view went up to what still stands: " << MainWindow().PathPanel().text().toStdString();
    EXPECT_GT(Nav().Depth(), 0);
}

TEST_F(NetworkPlaceCommands, ConnectToServerAsksForTheAddressAndRefusesWhatIsNone)
{
    const struct {
        std::string typed;
        std::string box;  // "" when the place opens
    } cases[] = {
        {"http://example/", "http://example/ nie je adresa sieťového miesta (sftp://, smb://, dav://, davs://, ftp://)."},
        {address, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        std::string boxText;
        WhenModalShown([&](QWidget *modal) {
            auto *input = modal->findChild<QLineEdit *>();
            ASSERT_NE(input, nullptr);
            EXPECT_EQ(input->text(), QStringLiteral("sftp://"));
            input->setText(QString::fromStdString(c.typed));
            if (!c.box.empty())
                CloseNextBox(boxText);
            QTest::keyClick(input, Qt::Key_Return);
        });
        MainWindow().Actions().connectServerAction->trigger();
        EXPECT_EQ(boxText, c.box);
        EXPECT_EQ(Nav().Depth() > 0, c.box.empty());
    }
    EXPECT_EQ(MainWindow().PathPanel().text().toStdString(), " " + address) << LogTexts().join('\n').toStdString();
}

TEST_F(NetworkPlaceCommands, DeleteOnAShareWithoutATrashSaysSoAndOffersF8)
{
    WriteFile(share + "old.txt", "old");
    ASSERT_TRUE(MainWindow().OpenNetworkAddress(address));
    const int index = IndexOfName("old.txt");
    ASSERT_GE(index, 0);
    Nav().SelectEntry(index);
    const struct {
        const char *choice;
        bool deleted;
    } cases[] = {{"cancel", false}, {"F8", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.choice);
        std::string boxText, confirmText;
        WhenModalShown([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            ASSERT_NE(box, nullptr);
            boxText = box->text().toStdString();
            if (!c.deleted) {
                box->button(QMessageBox::Cancel)->click();
                return;
            }
            WhenModalShown([&](QWidget *confirm) {
                auto *question = qobject_cast<QMessageBox *>(confirm);
                confirmText = question ? question->text().toStdString() : "";
                if (question)
                    question->button(QMessageBox::Yes)->click();
            });
            for (QAbstractButton *button : box->buttons())
                if (button->text() == QStringLiteral("Zmazať natrvalo (F8)"))
                    button->click();
        });
        MainWindow().Actions().trashAction->trigger();
        EXPECT_EQ(boxText, "Sieťové miesto " + address + " nemá kôš: objekty sa z neho dajú len natrvalo zmazať (F8).");
        EXPECT_EQ(std::filesystem::exists(share + "old.txt"), !c.deleted);
        if (c.deleted) {
            EXPECT_EQ(confirmText, "Naozaj chcete zmazať zvolené súbory???") << "F8 asks as it always does";
        }
    }
}

}  // namespace
