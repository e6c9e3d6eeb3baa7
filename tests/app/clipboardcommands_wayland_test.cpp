// Ctrl+C, Ctrl+X and Ctrl+V under a Wayland compositor with its seat, with
// wl-clipboard's wl-paste and wl-copy on the other side of the clipboard,
// real keys and clicks through weston's X window. A client sees the
// compositor's selection only while it has the keyboard, so each paste
// follows a click on the program's window.
#include "app/forma.h"
#include "tests/support/app_fixture.h"
#include "tests/support/real_input.h"
#include "tests/support/scene_driver.h"
#include "tests/support/tree_support.h"
#include "tests/support/wayland_seat.h"
#include "tests/support/window_events.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace std::string_literals;

constexpr unsigned long KeysymC = 'c', KeysymX = 'x', KeysymV = 'v';

// What wl-paste reads from the compositor's selection: the data of a type,
// as it came, or with --list-types the types offered, one a line.
std::string WlPaste(const QStringList &arguments)
{
    QProcess paste;
    paste.start(QStringLiteral("wl-paste"), arguments);
    EXPECT_TRUE(paste.waitForStarted(5000)) << "wl-paste (wl-clipboard) is needed";
    EXPECT_TRUE(QTest::qWaitFor([&] { return paste.state() == QProcess::NotRunning; }, 10000)) << "wl-paste did not end";
    return paste.readAllStandardOutput().toStdString();
}

std::string WlPasteType(const char *type) { return WlPaste({"--no-newline", "--type", type}); }

// Offers data of a type as the compositor's selection through wl-copy,
// which serves it until it is stopped or another selection replaces it.
class WlCopy {
public:
    WlCopy(const char *type, const std::string &data)
    {
        copy_.start(QStringLiteral("wl-copy"), {"--foreground", "--type", type});
        EXPECT_TRUE(copy_.waitForStarted(5000)) << "wl-copy (wl-clipboard) is needed";
        copy_.write(data.data(), qint64(data.size()));
        copy_.closeWriteChannel();
    }
    ~WlCopy()
    {
        copy_.kill();
        copy_.waitForFinished(5000);
    }
    WlCopy(const WlCopy &) = delete;
    WlCopy &operator=(const WlCopy &) = delete;

private:
    QProcess copy_;
};

// The texts of every message box shown while it lives, each box answered
// with its default button.
class MessageBoxes {
public:
    MessageBoxes() { Watch(state_); }
    ~MessageBoxes() { state_->watching = false; }
    MessageBoxes(const MessageBoxes &) = delete;
    MessageBoxes &operator=(const MessageBoxes &) = delete;

    const QStringList &Texts() const { return state_->texts; }

private:
    struct State {
        QStringList texts;
        bool watching = true;
    };
    static void Watch(std::shared_ptr<State> state)
    {
        WhenModalShown([state](QWidget *modal) {
            if (!state->watching)
                return;
            auto *box = qobject_cast<QMessageBox *>(modal);
            state->texts << (box ? box->text() : modal->windowTitle());
            Watch(state);
            if (box && box->defaultButton())
                box->defaultButton()->click();
            else
                modal->close();
        });
    }
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

struct WaylandClipboard : WaylandSeat {
    ScratchDir from;

    void SetUp() override
    {
        WaylandSeat::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(TakeTheKeyboard()) << "no click reached the program's window";
    }

    // Ctrl+V with what wl-copy offers, once the program has the keyboard
    // and the offer; the texts of the message boxes the paste showed.
    QStringList PasteWhatWlCopyOffers(const char *type, const std::string &data)
    {
        int offers = 0;
        QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, &MainWindow(), [&] { ++offers; });
        WlCopy copy(type, data);
        EXPECT_TRUE(QTest::qWaitFor([] { return !MainWindow().isActiveWindow(); }, 3000)) << "wl-copy took no keyboard";
        EXPECT_TRUE(TakeTheKeyboard());
        EXPECT_TRUE(QTest::qWaitFor([&] { return offers > 0 && QGuiApplication::clipboard()->mimeData()->hasFormat(type); }, 3000))
            << "the program saw no offer of " << type;
        QObject::disconnect(QGuiApplication::clipboard(), &QClipboard::dataChanged, &MainWindow(), nullptr);
        MessageBoxes boxes;
        const int before = LogLineCount();
        EXPECT_TRUE(PressRealKeyWith(KeysymControlLeft, KeysymV));
        // The paste runs in the key's handler, its boxes in loops of their
        // own inside it: once it has logged a line and no box is open here,
        // the handler has returned.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !LogTexts(before).isEmpty() && !QApplication::activeModalWidget(); }, 10000));
        return boxes.Texts();
    }
};

TEST_F(WaylandClipboard, WlPasteReadsWhatCtrlCAndCtrlXPutThere)
{
    WriteFile(dir.Path() + "odd \x01\xff%.txt", "o");
    Nav().ReReadView();
    const std::string uri = "file://" + dir.Path() + "odd%20%01%FF%25.txt";
    Nav().SelectEntry(IndexOfName("odd \x01\xff%.txt"));
    ASSERT_TRUE(PressRealKeyWith(KeysymControlLeft, KeysymC));
    ASSERT_TRUE(QTest::qWaitFor([] { return LogTexts().filter(QStringLiteral("Do schránky na kopírovanie: 1")).size() == 1; }, 3000));
    const std::string types = WlPaste({"--list-types"});
    for (const char *type : {"text/uri-list", "x-special/gnome-copied-files", "application/x-kde-cutselection", "text/plain"})
        EXPECT_NE(types.find(std::string(type) + "\n"), std::string::npos) << type << " not among\n" << types;
    EXPECT_EQ(WlPasteType("text/uri-list"), uri + "\r\n");
    EXPECT_EQ(WlPasteType("x-special/gnome-copied-files"), "copy\n" + uri);
    EXPECT_EQ(WlPasteType("application/x-kde-cutselection"), "0");
    const QPointer<const QMimeData> copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(copied && copied->hasFormat("x-special/gnome-copied-files"));

    // wl-paste took the keyboard for a moment; Ctrl+X comes with a click back.
    ASSERT_TRUE(TakeTheKeyboard());
    Nav().SelectEntry(IndexOfName("odd \x01\xff%.txt"));
    ASSERT_TRUE(PressRealKeyWith(KeysymControlLeft, KeysymX));
    ASSERT_TRUE(QTest::qWaitFor([] { return LogTexts().filter(QStringLiteral("Do schránky na presun: 1")).size() == 1; }, 3000));
    EXPECT_EQ(WlPasteType("x-special/gnome-copied-files"), "cut\n" + uri);
    EXPECT_EQ(WlPasteType("application/x-kde-cutselection"), "1");
    EXPECT_FALSE(copied) << "what the copy offered outlived its offer";
    EXPECT_EQ(ReadFile(dir.Path() + "odd \x01\xff%.txt"), "o");  // a cut moves nothing until it is pasted
}

TEST_F(WaylandClipboard, FilesWlCopyOffersArePastedIntoTheShownDirectory)
{
    WriteFile(from.Path() + "from wl", "w");
    WriteFile(from.Path() + "odd \x01\xff", "o");
    const std::string list = "file://" + from.Path() + "from%20wl\r\nfile://" + from.Path() + "odd%20%01%FF\r\n";
    EXPECT_EQ(PasteWhatWlCopyOffers("text/uri-list", list), QStringList());
    EXPECT_GE(IndexOfName("from wl"), 0);
    EXPECT_GE(IndexOfName("odd \x01\xff"), 0);
    EXPECT_EQ(ReadFile(dir.Path() + "from wl"), "w");
    EXPECT_EQ(ReadFile(dir.Path() + "odd \x01\xff"), "o");
    EXPECT_EQ(ReadFile(from.Path() + "from wl"), "w");  // copied, not moved
}

// Offers no file manager should take: each gets a box that says what was
// not pasted, the files it names besides are pasted, and nothing else
// changes on either side.
TEST_F(WaylandClipboard, AHostileOfferIsToldAndLosesNothing)
{
    WriteFile(from.Path() + "good", "g");
    const std::string good = "file://" + from.Path() + "good\r\n";
    std::string huge = "file:///" + std::string(4 << 20, 'a') + "\r\n";
    for (int i = 0; i < 20000; ++i)
        huge += "http://example.com/" + std::to_string(i) + "\r\n";
    struct Case {
        const char *what;
        std::string offer;
        const char *shown;  // in the box
        bool pasted;        // "good" arrived
    } cases[] = {
        {"other schemes and hosts", "http://example.com/x\r\nsmb://host/share/f\r\nfile://elsewhere/etc/hosts\r\n" + good,
         "Nevložené: http://example.com/x, smb://host/share/f, file://elsewhere/etc/hosts", true},
        {"malformed", "\0\xff\xfe\r\nfile://%zz\r\nfile:\r\nfile:///tmp%2Fpasswd\r\n"s,
         "Nevložené: ", false},
        {"huge", huge, "… a 19991 ďalších", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> before = ListedNames();
        const QStringList shown = PasteWhatWlCopyOffers("text/uri-list", c.offer);
        ASSERT_EQ(shown.size(), 1) << shown.join('\n').toStdString();
        EXPECT_TRUE(shown.first().contains(QString::fromUtf8(c.shown))) << shown.first().left(400).toStdString();
        EXPECT_LT(shown.first().size(), 3000);
        EXPECT_EQ(ReadFile(dir.Path() + "good"), c.pasted ? "g" : "<missing>");
        EXPECT_EQ(ReadFile(from.Path() + "good"), "g");
        std::vector<std::string> after = ListedNames();
        std::erase(after, "good");
        EXPECT_EQ(after, before);
        RemoveTree(dir.Path() + "good");
        Nav().ReReadView();
    }
}

}  // namespace
