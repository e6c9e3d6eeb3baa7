// The dialogs, the file panel and the message boxes under a Wayland
// compositor that leaves the window frames to its clients (the suite's
// weston): the toolkit, which would draw minimise and maximise buttons on
// each, draws no title bar on them; the program's own frame shows the whole
// title and one close button, the client area keeps its size, and the
// window stays transient for the main one, which keeps the toolkit's title
// bar. Where weston has a seat, a real click on the close button closes a
// window as its close does, a real drag on the title strip moves it, and F7
// with an empty name closes the input dialog before its error box shows.
#include "app/aboutbox.h"
#include "app/application.h"
#include "app/forma.h"
#include "app/maincommands.h"
#include "app/mainactions.h"
#include "fileops/fmattr.h"
#include "fileops/fmdialog.h"
#include "fileops/texts.h"
#include "fileops/windowreport.h"
#include "panel/fmmanazer.h"
#include "panel/selectiondialog.h"
#include "platform/dialogframe.h"
#include "platform/drawnframe.h"
#include "tests/support/app_fixture.h"
#include "tests/support/real_input.h"
#include "tests/support/wayland_seat.h"
#include "tests/support/window_events.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

OrvantoApplication &App() { return *static_cast<OrvantoApplication *>(QCoreApplication::instance()); }

DrawnFrame *FrameOf(QWidget &window) { return window.findChild<DrawnFrame *>(QString(), Qt::FindDirectChildrenOnly); }

bool Exposed(const QWidget &window) { return window.windowHandle() && window.windowHandle()->isExposed(); }

// A window that the program frames itself, once the compositor shows it:
// no frame of the toolkit, the program's frame with the whole title, the
// controls inside that frame, the client area of the given size (where one
// is given), and the main window its owner.
void ExpectOwnFrame(QWidget &window, QSize client)
{
    const std::string title = window.windowTitle().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Exposed(window); }, 5000)) << title << " did not show";
    EXPECT_TRUE(window.windowHandle()->flags() & Qt::FramelessWindowHint) << title;
    EXPECT_EQ(window.windowHandle()->frameMargins(), QMargins()) << title << ": the toolkit draws a title bar";
    EXPECT_EQ(window.windowHandle()->transientParent(), MainWindow().windowHandle()) << title;
    const DrawnFrame *frame = FrameOf(window);
    ASSERT_TRUE(frame) << title << " has no frame of the program's";
    EXPECT_EQ(frame->ShownTitle(), window.windowTitle());
    EXPECT_EQ(frame->geometry(), window.rect()) << title;
    const QRect inside = window.rect().marginsRemoved(frame->Margins());
    if (client.isValid()) {
        EXPECT_EQ(inside.size(), client) << title;
    }
    for (QWidget *child : window.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child != frame && !child->isWindow() && child->isVisible()) {
            EXPECT_TRUE(inside.contains(child->geometry()))
                << title << ": a " << child->metaObject()->className() << " lies under the frame";
        }
    }
}

THelpDialog *OpenHelp()
{
    MainWindow().Commands().ShowHelp();
    THelpDialog *help = nullptr;
    for (QDialog *dialog : MainWindow().findChildren<QDialog *>())
        if (auto *window = dynamic_cast<THelpDialog *>(dialog); window && window->isVisible())
            help = window;
    return help;
}

// Runs with the interface in each language, started afresh.
template <class Check>
void InEachLanguage(Check check)
{
    for (UiLanguage language : {UiLanguage::Slovak, UiLanguage::English}) {
        SCOPED_TRACE(language == UiLanguage::Slovak ? "in Slovak" : "in English");
        StopApplication();
        ASSERT_TRUE(App().UseLanguage(language));
        StartFreshApplication();
        check();
    }
    StopApplication();
    App().UseLanguage(UiLanguage::Slovak);
}

// The plugin's own switch that turns its frames off turns the program's
// off too; a window of the toolkit's frame on the screen tells the rest.
TEST_F(WaylandDesktop, TheToolkitsFramesAreToldByTheMainWindowAndThePluginsSwitch)
{
    ASSERT_TRUE(QTest::qWaitFor([] { return Exposed(MainWindow()); }, 5000));
    const char *const name = "QT_WAYLAND_DISABLE_WINDOWDECORATION";
    const struct {
        const char *value;
        bool drawn;
    } cases[] = {{nullptr, true}, {"1", false}, {"0", true}};
    for (const auto &[value, drawn] : cases) {
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
        EXPECT_EQ(ToolkitDrawsTitleBars(), drawn) << (value ? value : "unset");
    }
    qunsetenv(name);
}

// On a compositor with a seat, its text cursors kept from blinking, so
// that a window shows as it was drawn. (Without a seat, Qt 6.4's Wayland
// plugin crashes painting the text cursor of a line edit that has the
// focus, as it asks the missing seat for the input direction.)
struct WaylandDialogs : WaylandSeat {
    void SetUp() override
    {
        WaylandSeat::SetUp();
        flashTime_ = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0);
    }
    void TearDown() override
    {
        QApplication::setCursorFlashTime(flashTime_);
        WaylandSeat::TearDown();
    }

private:
    int flashTime_ = 0;
};

TEST_F(WaylandDialogs, TheDialogsAndMessageBoxesHaveTheProgramsOwnFrame)
{
    InEachLanguage([] {
        ASSERT_TRUE(QTest::qWaitFor([] { return Exposed(MainWindow()); }, 5000));
        EXPECT_GT(MainWindow().windowHandle()->frameMargins().top(), 0) << "the main window lost its title bar";
        EXPECT_FALSE(FrameOf(MainWindow()));

        const std::pair<QWidget *, QSize> windows[] = {{&SelectionDialog(), {183, 109}},
                                                       {&AttributeDialog(), {218, 159}},
                                                       {&FilePanel(), {471, 241}}};
        for (const auto &[window, client] : windows) {
            window->show();
            ExpectOwnFrame(*window, client);
            window->hide();
        }
        THelpDialog *help = OpenHelp();
        ASSERT_TRUE(help);
        ExpectOwnFrame(*help, {368, 163});
        delete help;

        WindowReport report(&MainWindow(), [](const QString &) {}, InputDialog());
        bool asked = false;
        WhenModalShown([&asked](QWidget *input) {
            asked = true;
            EXPECT_EQ(input, &InputDialog());
            ExpectOwnFrame(*input, {366, 135});
            input->close();
        });
        std::string name;
        report.Ask(FileOpsText::tr("Zadajte meno adresára pre vytvorenie").toStdString(),
                   FileOpsText::tr("Vytvorenie adresára").toStdString(), name);
        EXPECT_TRUE(asked);

        bool told = false;
        WhenModalShown([&told](QWidget *box) {
            told = true;
            ExpectOwnFrame(*box, QSize());
            box->close();
        });
        report.Message(FileOpsText::tr("Adresár  už existuje.").toStdString(),
                       FileOpsText::tr("Chyba vytvorenia").toStdString());
        EXPECT_TRUE(told);
    });
}

// Shows a dialog and waits until the compositor has given it the keyboard,
// so that its title strip is drawn as it stays; its top left corner on the
// compositor's screen.
std::optional<QPoint> ShownOnScreen(WaylandDesktop &test, QWidget &window)
{
    window.show();
    if (!QTest::qWaitFor([&] { return Exposed(window) && window.isActiveWindow(); }, 5000))
        return std::nullopt;
    return test.WindowOnScreen(window);
}

// A real click on the frame's close button, once the dialog shows, with
// its corner where the compositor shows it; whether the window closed.
bool CloseByTheFramesButton(WaylandDesktop &test, QWidget &window)
{
    const std::optional<QPoint> corner = ShownOnScreen(test, window);
    DrawnFrame *frame = FrameOf(window);
    return corner && frame && ClickOnWindow(*corner, *frame, frame->CloseButton().center()) &&
           QTest::qWaitFor([&] { return !window.isVisible(); }, 5000);
}

TEST_F(WaylandDialogs, AClickOnTheFramesCloseButtonClosesTheWindowAsItsCloseDoes)
{
    // The selection dialog takes it for Zrušiť.
    TfmVyber &selection = SelectionDialog();
    selection.setResult(QDialog::Accepted);
    ASSERT_TRUE(CloseByTheFramesButton(*this, selection));
    EXPECT_EQ(selection.result(), QDialog::Rejected);

    // The input dialog closes unconfirmed and keeps the text as typed.
    WindowReport report(&MainWindow(), [](const QString &) {}, InputDialog());
    bool closed = false;
    WhenModalShown([&](QWidget *input) {
        InputDialog().Vstup->setText(QStringLiteral("typed"));
        closed = CloseByTheFramesButton(*this, *input);
        if (!closed)
            input->close();  // so that the test goes on
    });
    std::string text = "offered";
    EXPECT_FALSE(report.Ask("Meno", "Vytvorenie adresára", text));
    EXPECT_TRUE(closed);
    EXPECT_EQ(text, "offered");
    EXPECT_EQ(InputDialog().Vstup->text(), QStringLiteral("typed"));

    // A message box answers with the button Esc presses, here its only one.
    bool boxClosed = false;
    QAbstractButton *ok = nullptr, *clicked = nullptr;
    WhenModalShown([&](QWidget *window) {
        auto *box = static_cast<QMessageBox *>(window);
        boxClosed = CloseByTheFramesButton(*this, *box);
        ok = box->button(QMessageBox::Ok);
        clicked = box->clickedButton();
        if (!boxClosed)
            box->close();
    });
    report.Message("Adresár  už existuje.", "Chyba vytvorenia");
    EXPECT_TRUE(boxClosed);
    EXPECT_TRUE(ok);
    EXPECT_EQ(clicked, ok);
}

TEST_F(WaylandDialogs, DraggingTheTitleStripMovesTheDialog)
{
    TfmVyber &selection = SelectionDialog();
    const std::optional<QPoint> before = ShownOnScreen(*this, selection);
    ASSERT_TRUE(before) << "the dialog is nowhere on the screen";
    const DrawnFrame &frame = *FrameOf(selection);
    const QPoint grip(frame.Strip().left() + 12, frame.Strip().center().y());
    const QPoint distance(80, 50);
    ASSERT_TRUE(DragOnWindow(*before, frame, grip, distance));
    const std::optional<QPoint> after = WindowOnScreen(selection);
    ASSERT_TRUE(after) << "the dialog is nowhere on the screen after the drag";
    EXPECT_EQ(*after, *before + distance);
    EXPECT_TRUE(selection.isVisible());
}

// F7 and Enter on an empty name: the input dialog has closed before the box
// that tells the directory exists shows, both by real keys.
TEST_F(WaylandDialogs, RealKeysF7AndEnterOnAnEmptyNameCloseTheInputDialogBeforeItsErrorBoxShows)
{
    ASSERT_TRUE(TakeTheKeyboard());
    bool inputShownAtBox = true, boxShown = false;
    QString boxTitle;
    WhenModalShown([&](QWidget *input) {
        EXPECT_EQ(input, &InputDialog());
        const bool focused = QTest::qWaitFor([&] { return Exposed(*input) && input->isActiveWindow(); }, 5000);
        EXPECT_TRUE(focused) << "the input dialog got no keyboard";
        InputDialog().Vstup->clear();
        WhenAWindowShows([&](QWidget &box) {
            inputShownAtBox = InputDialog().isVisible() || InputDialog().windowHandle()->isVisible();
            boxShown = QTest::qWaitFor([&] { return Exposed(box); }, 5000);
            boxTitle = box.windowTitle();
            box.close();
        });
        if (!focused || !PressRealKey(KeysymReturn))
            input->close();  // so that the test goes on
    });
    ASSERT_TRUE(PressRealKey(KeysymF7));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !boxTitle.isEmpty(); }, 10000)) << "no box came";
    EXPECT_TRUE(boxShown);
    EXPECT_EQ(boxTitle, QStringLiteral("Chyba vytvorenia"));
    EXPECT_FALSE(inputShownAtBox);
}

}  // namespace
