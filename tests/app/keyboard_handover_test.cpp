// After each of the program's other windows closes, or the file panel
// gives the keyboard back by a click into the main window, real keys move
// the selection in the 3D view again. Keys and clicks come from the X
// server, as a user's do.
#include "app/forma.h"
#include "app/maincommands.h"
#include "app/aboutbox.h"
#include "panel/filegrid.h"
#include "panel/fmmanazer.h"
#include "panel/selectiondialog.h"
#include "tests/support/app_fixture.h"
#include "tests/support/real_input.h"
#include "tests/support/scene_driver.h"
#include "tests/support/window_events.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr unsigned long KeysymShift = 0xFFE1;

struct KeyboardHandover : ::testing::Test {
    void SetUp() override
    {
        StartFreshApplication();
        ASSERT_TRUE(ReactivateApplication());
        for (const char *name : {"a", "b", "c", "d", "e", "f"})
            dir.AddFile(name);
        OpenInCurrentView(dir.Path());
        MainWindow().Commands().UpdateCommandAvailability();
    }
    void TearDown() override { StopApplication(); }

    ScratchDir dir;
};

// A real Right key moves the 3D view's selection one entry on.
bool SceneTakesKeys()
{
    Nav().SelectEntry(1);
    if (!PressRealKey(KeysymRight))
        return false;
    return QTest::qWaitFor([] { return Nav().CurrentIndex() == 2; }, 2000);
}

bool WaitActive(QWidget *window)
{
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 5000);
}

QPoint Centre(const QWidget &widget, QPoint local) { return widget.mapToGlobal(local); }

struct WindowCase {
    const char *name;
    std::function<void()> open;       // after a real key, so the toolkit's input time is fresh
    std::function<void(QWidget &)> close;  // with the window shown and active
};

TEST_F(KeyboardHandover, EveryWindowGivesTheKeyboardBackWhenItCloses)
{
    const WindowCase cases[] = {
        {"help window", [] { PressRealKey(KeysymF1); }, [](QWidget &) { PressRealKey(KeysymEscape); }},
        {"about box", [] { MainWindow().Actions().aboutAction->trigger(); },
         [](QWidget &) { PressRealKey(KeysymReturn); }},
        {"selection dialog", [] { PressRealKey(KeysymKeypadAdd); }, [](QWidget &) { PressRealKey(KeysymEscape); }},
        {"message box", [] { MainWindow().Actions().exitAction->trigger(); },
         [](QWidget &) { PressRealKey(KeysymEscape); }},  // Esc answers No
        {"file panel", [] { MainWindow().Commands().ToggleFilePanel(); }, [](QWidget &panel) { panel.close(); }},
    };
    for (const WindowCase &c : cases) {
        SCOPED_TRACE(c.name);
        bool closed = false;
        WhenAWindowShows([&](QWidget &window) {
            EXPECT_TRUE(WaitActive(&window));
            c.close(window);
            EXPECT_TRUE(QTest::qWaitFor([&window] { return !window.isVisible(); }, 5000));
            closed = true;
        });
        ASSERT_TRUE(PressRealKey(KeysymShift));
        c.open();
        ASSERT_TRUE(QTest::qWaitFor([&] { return closed; }, 5000));
        EXPECT_TRUE(MainWindow().isVisible());  // the message box's No kept the program
        EXPECT_TRUE(WaitActive(&MainWindow()));
        EXPECT_TRUE(SceneTakesKeys());
    }
}

TEST_F(KeyboardHandover, ClicksMoveTheKeyboardBetweenTheFilePanelAndTheMainWindow)
{
    MainWindow().Commands().ToggleFilePanel();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&FilePanel()));
    FileGrid &grid = *FilePanel().Grid;
    ASSERT_TRUE(ClickRealMouse(Centre(*grid.viewport(), QPoint(60, 3 * FileGrid::RowHeight + 8))));
    ASSERT_TRUE(WaitActive(&FilePanel()));
    EXPECT_EQ(Nav().CurrentIndex(), 3);  // the row clicked is the current entry
    ASSERT_TRUE(PressRealKey(KeysymDown));
    EXPECT_EQ(Nav().CurrentIndex(), 4);  // the table's own keys while it has the keyboard

    // back into the main window, on its top toolbar beside the buttons
    const QWidget &client = *MainWindow().centralWidget();
    ASSERT_TRUE(ClickRealMouse(Centre(client, QPoint(client.width() - 10, 8))));
    EXPECT_TRUE(WaitActive(&MainWindow()));
    EXPECT_TRUE(SceneTakesKeys());
    EXPECT_TRUE(FilePanel().isVisible());
}

TEST_F(KeyboardHandover, TheSelectionDialogGivesTheKeyboardToTheShownFilePanel)
{
    MainWindow().Commands().ToggleFilePanel();
    ASSERT_TRUE(WaitActive(&FilePanel()));
    const QWidget &client = *MainWindow().centralWidget();
    ASSERT_TRUE(ClickRealMouse(Centre(client, QPoint(client.width() - 10, 8))));
    ASSERT_TRUE(WaitActive(&MainWindow()));
    bool closed = false;
    WhenAWindowShows([&](QWidget &window) {
        EXPECT_EQ(&window, &SelectionDialog());
        EXPECT_TRUE(WaitActive(&window));
        PressRealKey(KeysymEscape);
        closed = !window.isVisible();
    });
    ASSERT_TRUE(PressRealKey(KeysymKeypadAdd));
    EXPECT_TRUE(QTest::qWaitFor([&] { return closed; }, 5000));
    EXPECT_TRUE(WaitActive(&FilePanel()));
}

TEST_F(KeyboardHandover, EachF1OpensOneMoreHelpWindow)
{
    auto helpWindows = [] {
        int shown = 0;
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->windowTitle() == QStringLiteral("Help") && window->isVisible())
                ++shown;
        return shown;
    };
    ASSERT_TRUE(PressRealKey(KeysymF1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return helpWindows() == 1; }, 5000));
    QWidget *first = QApplication::activeWindow();
    ASSERT_TRUE(first && first->windowTitle() == QStringLiteral("Help"));
    EXPECT_EQ(first->parentWidget(), &MainWindow());  // owned by the main window, not modal
    EXPECT_FALSE(static_cast<QDialog *>(first)->isModal());
    QStringList texts;
    for (QLabel *label : first->findChildren<QLabel *>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Pohyb po súborovom sustéme - kurzorové šípky, klik myšou na objekt")));
    EXPECT_TRUE(texts.contains(QStringLiteral("viac sa dozvieš v používateľskej príručke...")));

    // F1 in a help window opens one more, as it does in the main window.
    for (int windows : {2, 3}) {
        ASSERT_TRUE(QTest::qWaitFor([] {
            const QWidget *active = QApplication::activeWindow();
            return active && active->windowTitle() == QStringLiteral("Help");
        }, 5000));
        ASSERT_TRUE(PressRealKey(KeysymF1));
        EXPECT_TRUE(QTest::qWaitFor([&] { return helpWindows() == windows; }, 5000));
    }
    ASSERT_TRUE(PressRealKey(KeysymReturn));  // OK, the default button, hides the active one
    EXPECT_TRUE(QTest::qWaitFor([&] { return helpWindows() == 2; }, 5000));
    EXPECT_TRUE(WaitActive(&MainWindow()));
    EXPECT_TRUE(SceneTakesKeys());
}

TEST_F(KeyboardHandover, AboutBoxFromTheMenuClosesOnEnterAndOnEsc)
{
    for (unsigned long key : {KeysymReturn, KeysymEscape}) {
        bool closed = false;
        WhenAWindowShows([&](QWidget &window) {
            EXPECT_EQ(&window, (&MainWindow().Splash()));
            EXPECT_TRUE(MainWindow().Splash().ButtonClose->isVisible());
            EXPECT_TRUE(MainWindow().Splash().isModal());
            EXPECT_TRUE(WaitActive(&window));
            PressRealKey(key);
            closed = !window.isVisible();
        });
        ASSERT_TRUE(PressRealKey(KeysymShift));
        MainWindow().Actions().aboutAction->trigger();
        EXPECT_TRUE(closed);
        EXPECT_FALSE(MainWindow().Splash().isVisible());
    }
}

TEST(Splash, HasNoButtonAndIgnoresEsc)
{
    StartFreshApplication();
    auto &splash = *new TAboutBox(&MainWindow());  // the main window deletes it
    splash.ShowAsSplash();
    EXPECT_FALSE(splash.ButtonClose->isVisible());
    QTest::keyClick(&splash, Qt::Key_Escape);
    QTest::keyClick(&splash, Qt::Key_Return);
    EXPECT_TRUE(splash.isVisible());  // only the main window closes it
    EXPECT_NE(QApplication::activeWindow(), &splash);  // and it leaves the keyboard where it was
    StopApplication();
}

}  // namespace
