// The keyboard belongs to the main window: after a click on a toolbar
// button and a menu opened and closed with the mouse, with the keyboard on
// the main window's own window as a window manager leaves it, the
// navigation keys and the keyboard camera still act.
#include "app/aboutbox.h"
#include "app/forma.h"
#include "panel/fmmanazer.h"
#include "tests/support/app_fixture.h"
#include "tests/support/real_input.h"
#include "tests/support/scene_driver.h"
#include "tests/support/window_events.h"
#include "tests/support/window_manager.h"
#include "view3d/glsurface.h"
#include "view3d/keymap.h"

#include <QAction>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

struct MainWindowKeys : ::testing::Test {
    void SetUp() override
    {
        StartFreshApplication();
        dir.AddDir("inner");
        dir.AddFile("x");
        OpenInCurrentView(dir.Path());
        ASSERT_EQ(ListedNames(), (std::vector<std::string>{"..", "inner", "x"}));
        ASSERT_TRUE(GiveKeyboardToMainWindow());
    }
    void TearDown() override { StopApplication(); }

    // Keys go where the keyboard is, as a user's typing does.
    static void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QGuiApplication::focusWindow(), key, modifiers);
    }

    static void ClickToolButton(QAction *action)
    {
        QToolButton *button = nullptr;
        for (QObject *user : action->associatedObjects())
            if (auto *b = qobject_cast<QToolButton *>(user))
                button = b;
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Opens a menu of the menu bar with a click on its title and closes it
    // with a second click there.
    static void OpenAndCloseMenu(QMenu *menu)
    {
        QMenuBar *bar = MainWindow().menuBar();
        const QPoint title = bar->actionGeometry(menu->menuAction()).center();
        QTest::mouseClick(bar, Qt::LeftButton, {}, title);
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 5000));
        QTest::mouseClick(bar, Qt::LeftButton, {}, title);
        ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }, 5000));
    }

    ScratchDir dir;
};

TEST_F(MainWindowKeys, ActAfterAToolbarClickAndAMenuWithTheKeyboardOnTheMainWindow)
{
    const bool sizes = View().Switches().showSizes;
    ClickToolButton(MainWindow().Actions().sizesButton);
    EXPECT_NE(View().Switches().showSizes, sizes);
    QMenu *menu = MainWindow().menuBar()->actions().value(2)->menu();
    ASSERT_NE(menu, nullptr);
    OpenAndCloseMenu(menu);
    ASSERT_TRUE(QTest::qWaitFor([] { return QGuiApplication::focusWindow() == MainWindow().windowHandle(); }, 5000));
    ASSERT_NE(QGuiApplication::focusWindow(), View().Surface());

    const int depth = Nav().Depth();
    Type(Qt::Key_Right);
    EXPECT_EQ(CurrentName(), "inner");
    Type(Qt::Key_Return);
    EXPECT_EQ(Nav().Depth(), depth + 1);
    EXPECT_EQ(Nav().Drives().path[0], dir.Path() + "inner/");
    Type(Qt::Key_Backspace);
    EXPECT_EQ(Nav().Depth(), depth);
    EXPECT_EQ(CurrentName(), "inner");

    FreezeCamera({0, 0, 0}, 0, 0);
    QWindow *keyboard = QGuiApplication::focusWindow();
    QTest::keyPress(keyboard, Qt::Key_Control, Qt::ControlModifier);
    QTest::keyPress(keyboard, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_TRUE(View().State().heldKeys.KeyHeld(VK_HOME));
    EXPECT_TRUE(QTest::qWaitFor([] { return View().State().camera.cameraPos.z < -2; }, 10000))
        << "Ctrl+Home did not fly the camera";
    QTest::keyRelease(keyboard, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyRelease(keyboard, Qt::Key_Control, Qt::NoModifier);
    EXPECT_FALSE(View().State().heldKeys.AnyKeyHeld());
    EXPECT_EQ(CurrentName(), "inner");
}

// An edit field of the main window keeps its typing; the keys reach the
// scene again once it has lost the keyboard.
TEST_F(MainWindowKeys, AnEditFieldKeepsItsKeys)
{
    auto *field = new QLineEdit(MainWindow().centralWidget());
    field->setGeometry(0, 0, 100, 20);
    field->show();
    field->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }, 5000));
    Type(Qt::Key_Right);
    Type(Qt::Key_A);
    EXPECT_EQ(CurrentName(), "..");
    EXPECT_EQ(field->text(), QStringLiteral("a"));
    delete field;
    Type(Qt::Key_Right);
    EXPECT_EQ(CurrentName(), "inner");
}

// Menus opened with the keyboard under a window manager, with real key
// events, while the scene window has the keyboard: the open menu takes
// every key until it closes, and the scene has them again afterwards.
struct MenusByKeyboard : ::testing::Test {
    void SetUp() override
    {
        if (!windowManager.Running())
            GTEST_SKIP() << "no window manager (openbox) to run under";
        StartFreshApplication();
        ASSERT_EQ(Nav().Depth(), 0);
        ASSERT_TRUE(ReactivateApplication());
        ASSERT_TRUE(QTest::qWaitFor([] { return QGuiApplication::focusWindow() == View().Surface(); }, 5000));
    }
    void TearDown() override { StopApplication(); }

    // "&Doplnky", opened by Alt+D: "&Help", then "&O programe".
    static QMenu *Extras() { return MainWindow().menuBar()->actions().value(4)->menu(); }
    static void OpenExtras()
    {
        ASSERT_TRUE(PressRealKeyWith(KeysymAltLeft, 'd'));
        ASSERT_TRUE(QTest::qWaitFor([] { return Extras()->isVisible(); }, 5000));
    }

    WindowManager windowManager;
};

TEST_F(MenusByKeyboard, DownAndReturnRunTheItem)
{
    const QWidget *shown = nullptr;
    WhenModalShown([&shown](QWidget *modal) {
        shown = modal;
        modal->hide();
    });
    OpenExtras();
    EXPECT_EQ(Extras()->activeAction(), MainWindow().Actions().helpAction);
    PressRealKey(KeysymDown);
    EXPECT_EQ(Extras()->activeAction(), MainWindow().Actions().aboutAction);
    PressRealKey(KeysymReturn);
    EXPECT_TRUE(QTest::qWaitFor([&shown] { return shown != nullptr; }, 5000));
    EXPECT_EQ(shown, &MainWindow().Splash());  // the about box, from the menu
    EXPECT_FALSE(Extras()->isVisible());
    EXPECT_EQ(Nav().Depth(), 0) << "Return reached the scene";
}

// A menu opened with the mouse takes the keys just the same.
TEST_F(MenusByKeyboard, AMenuOpenedWithTheMouseTakesTheKeys)
{
    const QWidget *shown = nullptr;
    WhenModalShown([&shown](QWidget *modal) {
        shown = modal;
        modal->hide();
    });
    QMenuBar &bar = *MainWindow().menuBar();
    ASSERT_TRUE(ClickRealMouse(bar.mapToGlobal(bar.actionGeometry(Extras()->menuAction()).center())));
    ASSERT_TRUE(QTest::qWaitFor([] { return Extras()->isVisible(); }, 5000));
    PressRealKey(KeysymDown);
    PressRealKey(KeysymDown);
    EXPECT_EQ(Extras()->activeAction(), MainWindow().Actions().aboutAction);
    PressRealKey(KeysymReturn);
    EXPECT_TRUE(QTest::qWaitFor([&shown] { return shown != nullptr; }, 5000));
    EXPECT_EQ(Nav().Depth(), 0) << "Return reached the scene";
}

TEST_F(MenusByKeyboard, EscEscClosesWithoutActingAndReturnThenReachesTheScene)
{
    OpenExtras();
    PressRealKey(KeysymDown);
    PressRealKey(KeysymEscape);  // the menu closes, its title stays lit
    EXPECT_FALSE(Extras()->isVisible());
    EXPECT_NE(MainWindow().menuBar()->activeAction(), nullptr);
    PressRealKey(KeysymEscape);  // the menu bar lets go
    EXPECT_EQ(MainWindow().menuBar()->activeAction(), nullptr);
    EXPECT_FALSE(MainWindow().Splash().isVisible());
    EXPECT_EQ(Nav().Depth(), 0);
    PressRealKey(KeysymReturn);
    EXPECT_EQ(Nav().Depth(), 1) << "Return did not enter the current drive";
}

}  // namespace
