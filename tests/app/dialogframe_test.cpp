// The program's dialogs as a window manager (openbox, a second program)
// frames them: a title with only the close button, no minimise or maximise,
// and each transient for the main window. The window asks for its frame by
// its Motif hints; the window manager tells what it offers on the window in
// its _NET_WM_ALLOWED_ACTIONS.
#include "app/aboutbox.h"
#include "app/forma.h"
#include "app/maincommands.h"
#include "fileops/fmattr.h"
#include "fileops/fmdialog.h"
#include "fileops/windowreport.h"
#include "panel/selectiondialog.h"
#include "tests/support/app_fixture.h"
#include "tests/support/window_events.h"
#include "tests/support/window_manager.h"

#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <xcb/xcb.h>

namespace {

xcb_connection_t *Connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_atom_t Atom(const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(Connection(), xcb_intern_atom(Connection(), 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

std::string AtomName(xcb_atom_t atom)
{
    xcb_get_atom_name_reply_t *reply = xcb_get_atom_name_reply(Connection(), xcb_get_atom_name(Connection(), atom), nullptr);
    std::string name = reply ? std::string(xcb_get_atom_name_name(reply), size_t(xcb_get_atom_name_name_length(reply))) : "";
    std::free(reply);
    return name;
}

// A property of 32-bit values (atoms or window ids) of a window.
std::vector<uint32_t> Property(const QWidget &window, const char *name, xcb_atom_t type)
{
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        Connection(), xcb_get_property(Connection(), 0, xcb_window_t(window.winId()), Atom(name), type, 0, 64),
        nullptr);
    std::vector<uint32_t> values;
    if (reply && reply->format == 32) {
        const auto *data = static_cast<const uint32_t *>(xcb_get_property_value(reply));
        values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

std::set<std::string> AllowedActions(const QWidget &window)
{
    std::set<std::string> names;
    for (uint32_t atom : Property(window, "_NET_WM_ALLOWED_ACTIONS", XCB_ATOM_ATOM))
        names.insert(AtomName(atom));
    return names;
}

// The Motif hints' bits for the window frame's buttons and functions.
constexpr uint32_t HintsFunctions = 1, HintsDecorations = 2;
constexpr uint32_t FunctionMinimize = 8, FunctionMaximize = 16, FunctionClose = 32;
constexpr uint32_t DecorationTitle = 8, DecorationMinimize = 32, DecorationMaximize = 64;

// Waits until the window manager has taken the window on, then checks what
// the window asks of its frame and what the window manager offers on it.
void ExpectFramedAsADialog(const QWidget &dialog)
{
    const std::string title = dialog.windowTitle().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !AllowedActions(dialog).empty(); }, 5000))
        << title << ": the window manager did not take it on";
    const std::vector<uint32_t> hints = Property(dialog, "_MOTIF_WM_HINTS", Atom("_MOTIF_WM_HINTS"));
    ASSERT_GE(hints.size(), 3u) << title;
    const uint32_t flags = hints[0], functions = hints[1], decorations = hints[2];
    EXPECT_EQ(flags & (HintsFunctions | HintsDecorations), HintsFunctions | HintsDecorations) << title;
    EXPECT_EQ(functions & (FunctionMinimize | FunctionMaximize | FunctionClose), FunctionClose) << title;
    EXPECT_EQ(decorations & (DecorationTitle | DecorationMinimize | DecorationMaximize), DecorationTitle) << title;
    // Openbox keeps iconifying by its keys whatever the hints say; the
    // maximise and resize it leaves out for a window of fixed size.
    const std::set<std::string> actions = AllowedActions(dialog);
    EXPECT_TRUE(actions.count("_NET_WM_ACTION_CLOSE")) << title;
    for (const char *offered : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"})
        EXPECT_FALSE(actions.count(offered)) << title << " offers " << offered;
    const std::vector<uint32_t> owner = Property(dialog, "WM_TRANSIENT_FOR", XCB_ATOM_WINDOW);
    ASSERT_EQ(owner.size(), 1u) << title << " is not transient";
    EXPECT_EQ(owner[0], uint32_t(MainWindow().winId())) << title;
}

struct DialogFrames : ::testing::Test {
    void SetUp() override
    {
        if (!windowManager.Running())
            GTEST_SKIP() << "openbox is not installed";
        StartFreshApplication();
    }
    void TearDown() override { StopApplication(); }
    WindowManager windowManager;
};

TEST_F(DialogFrames, TheDialogsHaveOnlyTheCloseButtonAndStayWithTheMainWindow)
{
    QWidget *const dialogs[] = {&SelectionDialog(), &AttributeDialog(), &InputDialog()};
    for (QWidget *dialog : dialogs) {
        dialog->show();
        ExpectFramedAsADialog(*dialog);
        dialog->hide();
    }
    MainWindow().Commands().ShowHelp();
    std::vector<THelpDialog *> help;
    for (QDialog *dialog : MainWindow().findChildren<QDialog *>())
        if (auto *window = dynamic_cast<THelpDialog *>(dialog))
            help.push_back(window);
    ASSERT_EQ(help.size(), 1u);
    ExpectFramedAsADialog(*help[0]);
    delete help[0];
}

TEST_F(DialogFrames, AMessageBoxHasOnlyTheCloseButtonAndStaysWithTheMainWindow)
{
    bool shown = false;
    WhenModalShown([&shown](QWidget *box) {
        shown = true;
        ExpectFramedAsADialog(*box);
        box->close();
    });
    WindowReport report(&MainWindow(), [](const QString &) {}, InputDialog());
    report.Message("Adresár  už existuje.", "Chyba vytvorenia");
    EXPECT_TRUE(shown);
}

}  // namespace
