// Ctrl+C, Ctrl+X and Ctrl+V in the running windows with another program
// (xclip) on the other side of the clipboard, and drops.
#include "app/forma.h"
#include "app/maincommands.h"
#include "panel/filegrid.h"
#include "panel/fmmanazer.h"
#include "view3d/sceneview.h"
#include "tests/support/app_fixture.h"
#include "tests/support/scene_driver.h"
#include "tests/support/tree_support.h"
#include "tests/support/window_events.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QDropEvent>
#include <QAbstractButton>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

struct ClipboardCommands : ::testing::Test {
    ScratchDir dir;
    std::string from = dir.AddDir("from");
    std::string to = dir.AddDir("to");

    void SetUp() override
    {
        if (QGuiApplication::platformName() != "xcb")
            GTEST_SKIP() << "the shared clipboard needs an X display";
        StartFreshApplication();
    }
    void TearDown() override
    {
        QGuiApplication::clipboard()->clear();
        StopApplication();
    }
    void Show(const std::string &directory, const std::string &name)
    {
        OpenInCurrentView(directory);
        Nav().SelectEntry(IndexOfName(name));
        RunFrames(30);
    }
};

// What xclip reads from the clipboard in the given format while the
// program serves it.
std::string ReadWithXclip(const char *format)
{
    QProcess xclip;
    xclip.start("xclip", {"-o", "-selection", "clipboard", "-t", format});
    EXPECT_TRUE(xclip.waitForStarted(5000)) << "xclip is needed";
    EXPECT_TRUE(QTest::qWaitFor([&] { return xclip.state() == QProcess::NotRunning; }, 10000)) << "xclip did not end";
    return xclip.readAllStandardOutput().toStdString();
}

TEST_F(ClipboardCommands, AnotherProgramReadsWhatCtrlCAndCtrlXPutThere)
{
    WriteFile(from + "a b", "a");
    Show(from, "a b");
    TypeKey(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ReadWithXclip("text/uri-list"), "file://" + from + "a%20b\r\n");
    EXPECT_EQ(ReadWithXclip("x-special/gnome-copied-files"), "copy\nfile://" + from + "a%20b");
    TypeKey(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(ReadWithXclip("x-special/gnome-copied-files"), "cut\nfile://" + from + "a%20b");
    EXPECT_EQ(ReadWithXclip("application/x-kde-cutselection"), "1");
    EXPECT_EQ(ReadFile(from + "a b"), "a");  // a cut moves nothing until it is pasted
}

TEST_F(ClipboardCommands, CtrlVPastesWhatAnotherProgramCutAndCopied)
{
    WriteFile(from + "cut me", "cut");
    WriteFile(from + "copy me", "copy");
    Show(to, "..");
    for (const auto &[content, expected] : {std::pair<std::string, std::string>{"cut\nfile://" + from + "cut%20me", "cut me"},
                                           {"copy\nfile://" + from + "copy%20me", "copy me"}}) {
        QProcess xclip;  // in the foreground, so that it serves until stopped
        xclip.start("xclip", {"-i", "-quiet", "-selection", "clipboard", "-t", "x-special/gnome-copied-files"});
        ASSERT_TRUE(xclip.waitForStarted(5000)) << "xclip is needed";
        xclip.write(content.data(), qint64(content.size()));
        xclip.closeWriteChannel();
        ASSERT_TRUE(QTest::qWaitFor(
            [] { return QGuiApplication::clipboard()->mimeData()->hasFormat("x-special/gnome-copied-files"); },
            10000));
        TypeKey(Qt::Key_V, Qt::ControlModifier);
        EXPECT_GE(IndexOfName(expected), 0) << expected;  // the view was read again
        // A cut, once moved, is taken off the clipboard: its owner lets go.
        bool cut = content.starts_with("cut");
        EXPECT_EQ(QTest::qWaitFor([&] { return xclip.state() == QProcess::NotRunning; }, cut ? 5000 : 300), cut);
        xclip.kill();
        xclip.waitForFinished(5000);
    }
    EXPECT_EQ(ReadFile(to + "cut me"), "cut");
    EXPECT_EQ(ReadFile(from + "cut me"), "<missing>");
    EXPECT_EQ(ReadFile(to + "copy me"), "copy");
    EXPECT_EQ(ReadFile(from + "copy me"), "copy");
}

// A cut pasted onto a name that exists asks what to do: left as it is, it
// moves nothing and stays on the clipboard; with both kept it moves beside
// the one there and leaves the clipboard.
TEST_F(ClipboardCommands, ACutOntoANameThatExistsAsksAndStaysUntilItMoves)
{
    WriteFile(from + "n.txt", "new");
    WriteFile(to + "n.txt", "old");
    Show(from, "n.txt");
    TypeKey(Qt::Key_X, Qt::ControlModifier);
    Show(to, "..");
    auto onClipboard = [] {
        const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
        return mime && mime->hasFormat("x-special/gnome-copied-files");
    };
    for (const QString &answer : {QStringLiteral("&Preskočiť"), QStringLiteral("Ponechať &oba")}) {
        SCOPED_TRACE(answer.toStdString());
        QString title;
        QStringList buttons;
        bool clicked = false;
        WhenModalShown([&](QWidget *modal) {
            title = modal->windowTitle();
            auto *box = qobject_cast<QMessageBox *>(modal);
            for (QAbstractButton *button : box ? box->buttons() : QList<QAbstractButton *>()) {
                buttons << button->text();
                if (button->text() == answer && !clicked) {
                    clicked = true;
                    button->click();
                }
            }
        });
        TypeKey(Qt::Key_V, Qt::ControlModifier);
        ASSERT_TRUE(clicked) << buttons.join('|').toStdString();
        EXPECT_EQ(title, QStringLiteral("Objekt už existuje"));
        buttons.sort();  // in the order of the platform's button layout
        EXPECT_EQ(buttons.join('|'), QStringLiteral("&Nahradiť|&Preskočiť|Ponechať &oba|Zrušiť"));
        EXPECT_EQ(ReadFile(to + "n.txt"), "old");
        bool moved = answer.startsWith("Ponechať");
        EXPECT_EQ(ReadFile(from + "n.txt"), moved ? "<missing>" : "new");
        EXPECT_EQ(ReadFile(to + "n (2).txt"), moved ? "new" : "<missing>");
        EXPECT_EQ(onClipboard(), !moved);
    }
}

TEST_F(ClipboardCommands, DropsCopyOrMoveButNotOntoTheirOwnDirectory)
{
    WriteFile(from + "dropped", "d");
    Show(to, "..");
    QMimeData mime;
    mime.setData("text/uri-list", QByteArray::fromStdString("file://" + from + "dropped\r\n"));
    MainWindow().Commands().DropObjects(mime, false);
    EXPECT_EQ(ReadFile(to + "dropped"), "d");
    EXPECT_EQ(ReadFile(from + "dropped"), "d");
    EXPECT_GE(IndexOfName("dropped"), 0);

    Show(from, "dropped");
    MainWindow().Commands().DropObjects(mime, true);  // onto the directory it came from
    EXPECT_EQ(ReadFile(from + "dropped"), "d");
    EXPECT_EQ(CurrentName(), "dropped");  // nothing was even read again
}

TEST_F(ClipboardCommands, FilesDroppedOnThePanelOrTheSceneArrive)
{
    WriteFile(from + "on panel", "p");
    WriteFile(from + "on scene", "s");
    Show(to, "..");
    struct {
        QWidget *target;
        const char *name;
        Qt::KeyboardModifiers modifiers;
    } drops[] = {{FilePanel().Grid->viewport(), "on panel", Qt::ShiftModifier},
                 {&View().Area(), "on scene", Qt::NoModifier}};
    for (const auto &d : drops) {
        QMimeData mime;
        mime.setData("text/uri-list", QByteArray::fromStdString("file://" + from + QUrl::toPercentEncoding(d.name).toStdString() + "\r\n"));
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, d.modifiers);
        QCoreApplication::sendEvent(d.target, &enter);
        EXPECT_TRUE(enter.isAccepted()) << d.name;
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, d.modifiers);
        QCoreApplication::sendEvent(d.target, &drop);
        EXPECT_GE(IndexOfName(d.name), 0) << d.name;
    }
    EXPECT_EQ(ReadFile(to + "on panel"), "p");
    EXPECT_EQ(ReadFile(from + "on panel"), "<missing>");  // Shift moves
    EXPECT_EQ(ReadFile(to + "on scene"), "s");
    EXPECT_EQ(ReadFile(from + "on scene"), "s");
}

}  // namespace
