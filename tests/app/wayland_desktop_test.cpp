// The program as a client of a Wayland compositor of the test's own
// (weston, started by tests/support/with_weston.sh): the scene on the
// compositor's screen as its screenshooter grabs it, and, where weston has a
// seat (its X11 back end), real keys and clicks through it, the menus and a
// dialog. Skipped under any other platform.
#include "app/forma.h"
#include "app/mainactions.h"
#include "panel/selectiondialog.h"
#include "tests/support/app_fixture.h"
#include "tests/support/real_input.h"
#include "tests/support/scene_driver.h"
#include "tests/support/wayland_seat.h"
#include "tests/support/window_events.h"
#include "view3d/glsurface.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>
#include <optional>

namespace {

TEST_F(WaylandDesktop, TheSceneShowsOnTheCompositorsScreen)
{
    EXPECT_TRUE(View().Surface()->isExposed());
    // The scene window's buffers have the screen's density.
    EXPECT_EQ(View().Surface()->devicePixelRatio(), qEnvironmentVariableIntValue("ORVANTO_TEST_WESTON_SCALE"));
    const std::optional<QPoint> corner = SceneOnScreen();
    ASSERT_TRUE(corner) << "the scene's frame is nowhere on the compositor's screen";
    // The scene window lies under the path panel, inside the main window.
    EXPECT_GE(corner->x(), 0);
    EXPECT_GE(corner->y(), 0);
}

// The toolkit draws the window's title bar itself here: the window with
// it lies wholly within the screen's available area, at any density.
TEST_F(WaylandDesktop, TheWindowWithItsTitleBarFitsTheScreen)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&MainWindow()));
    const QRect available = MainWindow().screen()->availableGeometry();
    const QSize whole = MainWindow().frameGeometry().size();
    EXPECT_GT(whole.height(), MainWindow().height()) << "the title bar is counted";
    EXPECT_LE(whole.width(), available.width());
    EXPECT_LE(whole.height(), available.height());
}

TEST_F(WaylandSeat, AClickPicksTheObjectUnderThePointer)
{
    for (const char *name : {"c", "e"}) {
        const int index = IndexOfName(name);
        const int before = LogLineCount();
        ASSERT_TRUE(ClickEntry(index)) << name << ": the scene is nowhere on the screen, or no click reached it";
        EXPECT_TRUE(QTest::qWaitFor([&] { return Nav().CurrentIndex() == index; }, 3000))
            << name << ": current " << CurrentName();
        const DrawnCounts &drawn = View().State().pointer.picked;
        EXPECT_TRUE(LogTexts(before).contains(QStringLiteral("Id picked = %1").arg(drawn.drives + drawn.trail + index + 1)))
            << LogTexts(before).join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(WaylandSeat, AKeyMovesTheSelection)
{
    ASSERT_TRUE(ClickEntry(IndexOfName("b")));  // the window takes the keyboard with the click
    ASSERT_TRUE(QTest::qWaitFor([] { return CurrentName() == "b"; }, 3000));
    ASSERT_TRUE(MainWindowHasTheKeyboard());
    ASSERT_TRUE(PressRealKey(KeysymRight));
    EXPECT_TRUE(QTest::qWaitFor([] { return CurrentName() == "c"; }, 3000)) << CurrentName();
}

// Closes the selection dialog, a window of its own over the main one, with
// a real Esc as soon as the compositor has shown it and given it the
// keyboard; closed tells when it has.
void CloseTheSelectionDialogWithEscWhenItShows(bool &closed)
{
    WhenAWindowShows([&closed](QWidget &window) {
        EXPECT_EQ(&window, &SelectionDialog());
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.windowHandle()->isExposed(); }, 5000));
        EXPECT_EQ(window.windowHandle()->transientParent(), MainWindow().windowHandle());
        const bool focused = QTest::qWaitFor([&] { return window.isActiveWindow(); }, 5000);
        EXPECT_TRUE(focused) << "the dialog got no keyboard";
        closed = focused && PressRealKey(KeysymEscape) && QTest::qWaitFor([&] { return !window.isVisible(); }, 5000);
        if (!closed)
            window.close();  // so that the test goes on
    });
}

// Presses a real key that opens the selection dialog and closes the dialog
// with Esc; whether it opened and closed and the compositor gave the main
// window the keyboard back.
bool OpenAndCloseTheSelectionDialog(unsigned long keysym)
{
    bool closed = false;
    CloseTheSelectionDialogWithEscWhenItShows(closed);
    return PressRealKey(keysym) && QTest::qWaitFor([&] { return closed; }, 5000) && MainWindowHasTheKeyboard();
}

// The keypad's plus and minus open the selection dialog and mark and unmark
// by its mask, its times inverts the marks, as on X.
TEST_F(WaylandSeat, TheKeypadKeysMarkAndUnmarkByTheMask)
{
    ASSERT_TRUE(ClickEntry(IndexOfName("b")));
    ASSERT_TRUE(MainWindowHasTheKeyboard());
    Nav().SetMarkMask("*");
    const auto marked = [](int count) {
        return QTest::qWaitFor([count] { return Nav().Listing().markedCount == count; }, 3000);
    };
    ASSERT_TRUE(OpenAndCloseTheSelectionDialog(KeysymKeypadAdd)) << "NUM + opened no selection dialog";
    EXPECT_TRUE(marked(6)) << Nav().Listing().markedCount;
    ASSERT_TRUE(PressRealKey(KeysymKeypadMultiply));
    EXPECT_TRUE(marked(0)) << Nav().Listing().markedCount;
    ASSERT_TRUE(PressRealKey(KeysymKeypadMultiply));
    EXPECT_TRUE(marked(6)) << Nav().Listing().markedCount;
    ASSERT_TRUE(OpenAndCloseTheSelectionDialog(KeysymKeypadSubtract)) << "NUM - opened no selection dialog";
    EXPECT_TRUE(marked(0)) << Nav().Listing().markedCount;
}

TEST_F(WaylandSeat, TheMenusAndADialogOpenOnTheScreen)
{
    ASSERT_TRUE(ClickEntry(IndexOfName("b")));
    ASSERT_TRUE(MainWindowHasTheKeyboard());
    // A click on the files menu's title opens it.
    const std::optional<QPoint> corner = SceneOnScreen();
    ASSERT_TRUE(corner);
    View().HoldFrames(false);
    QMenuBar &bar = *MainWindow().menuBar();
    ASSERT_TRUE(ClickOnCompositor(*corner, bar, bar.actionGeometry(bar.actions().first()).center()));
    ASSERT_TRUE(QTest::qWaitFor([] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); }, 3000));
    QMenu *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    EXPECT_EQ(menu->menuAction(), bar.actions().first());
    EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->windowHandle() && menu->windowHandle()->isExposed(); }, 3000));
    ASSERT_TRUE(PressRealKey(KeysymEscape));
    EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, 3000));

    // The bottom toolbar's marking button opens the selection dialog, a
    // window of its own over the main one, exposed by the compositor.
    QWidget *button = nullptr;
    for (QToolBar *bar : MainWindow().findChildren<QToolBar *>())
        if (QWidget *found = bar->widgetForAction(MainWindow().Actions().markGroupButton))
            button = found;
    ASSERT_TRUE(button);
    bool closed = false;
    CloseTheSelectionDialogWithEscWhenItShows(closed);
    ASSERT_TRUE(ClickOnCompositor(*corner, *button, button->rect().center()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return closed; }, 5000)) << "Esc did not close the dialog";
}

}  // namespace
