// Mark group, unmark group and invert from the keypad, the menu and the
// bottom toolbar, with the selection dialog answered by real key events.
#include "app/forma.h"
#include "app/maincommands.h"
#include "panel/fmmanazer.h"
#include "panel/selectiondialog.h"
#include "tests/support/app_fixture.h"
#include "tests/support/real_input.h"
#include "tests/support/scene_driver.h"
#include "tests/support/window_events.h"
#include "view3d/glsurface.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Names = std::vector<std::string>;

struct MarkingCommands : ::testing::Test {
    void SetUp() override
    {
        StartFreshApplication();
        ASSERT_TRUE(ReactivateApplication());
        dir.AddDir("docs.txt");
        dir.AddFile("a.txt", 1000);
        dir.AddFile("B.Txt", 2048);
        dir.AddFile("c.tar.TXT", 10);
        dir.AddFile("archive.txt.gz", 5);
        dir.AddFile("txt", 7);
        dir.AddFile("ends.", 3);
        OpenInCurrentView(dir.Path());
        MainWindow().Commands().UpdateCommandAvailability();  // as the next idle turn: the directory group comes on
    }
    void TearDown() override { StopApplication(); }

    static Names Marked()
    {
        Names names;
        const ListingModel &listing = Nav().Listing();
        for (int i = 0; i < listing.count; ++i)
            if (listing.items[size_t(i)]->marked)
                names.push_back(listing.items[size_t(i)]->name);
        return names;
    }
    static std::string Mask() { return Nav().Drives().markMask; }

    ScratchDir dir;
};

// Runs answer as soon as the selection dialog shows and its edit has the
// keyboard, inside the dialog's own event loop; command returns when the
// dialog has closed.
void AnswerDialog(const std::function<void()> &command, const std::function<void()> &answer)
{
    bool answered = false;
    auto answerOnce = [&] {
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() == SelectionDialog().Vyber(); }, 5000));
        answer();
        answered = true;
        if (SelectionDialog().isVisible()) {  // a failed answer must not leave the test waiting
            ADD_FAILURE() << "the dialog is still open";
            SelectionDialog().reject();
        }
    };
    WhenAWindowShows([&](QWidget &window) {
        EXPECT_EQ(&window, &SelectionDialog());
        answerOnce();
    });
    command();
    EXPECT_TRUE(QTest::qWaitFor([&] { return answered; }, 5000));
}

// Replaces the edit's text, as typing over its selection does.
void TypeInDialog(const char *text)
{
    EXPECT_TRUE(SelectionDialog().Vyber()->hasSelectedText() || SelectionDialog().Vyber()->text().isEmpty());
    if (!*text) {
        EXPECT_TRUE(PressRealKey(KeysymBackSpace));
    }
    EXPECT_TRUE(TypeRealText(text));
}

void Press(unsigned long keysym) { EXPECT_TRUE(PressRealKey(keysym)); }

TEST_F(MarkingCommands, DialogOkStoresTheMaskZrusitAndClosingKeepIt)
{
    const Names txt{"docs.txt", "a.txt", "B.Txt", "c.tar.TXT"};
    ASSERT_EQ(Mask(), "*.*");
    AnswerDialog([] { Press(KeysymKeypadAdd); }, [] {
        EXPECT_EQ(SelectionDialog().Vyber()->text(), QStringLiteral("*"));  // the edit's first text
        Press(KeysymEscape);
    });
    EXPECT_EQ(Mask(), "*.*");  // Zrušiť the first time: the initial mask marks nothing
    EXPECT_EQ(Marked(), Names{});

    AnswerDialog([] { Press(KeysymKeypadAdd); }, [] {
        TypeInDialog("txt");
        Press(KeysymReturn);
    });
    EXPECT_EQ(Mask(), "txt");
    EXPECT_EQ(Marked(), txt);
    EXPECT_EQ(Nav().Listing().markedCount, 4);
    EXPECT_TRUE(Nav().Listing().markedSize == 1000 + 2048 + 10);

    AnswerDialog([] { Press(KeysymKeypadSubtract); }, [] {
        EXPECT_EQ(SelectionDialog().Vyber()->text(), QStringLiteral("txt"));  // kept from the last time
        TypeInDialog("gz");
        SelectionDialog().close();  // the close button: like Zrušiť
    });
    EXPECT_EQ(Mask(), "txt");
    EXPECT_EQ(Marked(), Names{});  // unmarked by the mask kept

    AnswerDialog([] { MainWindow().Actions().markGroupAction->trigger(); }, [] {
        QTest::mouseClick(SelectionDialog().Zrus(), Qt::LeftButton);
    });
    EXPECT_EQ(Marked(), txt);  // Zrušiť repeats the last mask used with Ok

    AnswerDialog([] { MainWindow().Actions().unmarkGroupButton->trigger(); }, [] {
        TypeInDialog("");
        QTest::mouseClick(SelectionDialog().Ok(), Qt::LeftButton);
    });
    EXPECT_EQ(Mask(), "");
    EXPECT_EQ(Marked(), txt);  // an empty mask matches only names ending in a dot
    AnswerDialog([] { MainWindow().Actions().markGroupButton->trigger(); }, [] { Press(KeysymReturn); });
    EXPECT_EQ(Marked(), (Names{"docs.txt", "a.txt", "B.Txt", "c.tar.TXT", "ends."}));
}

TEST_F(MarkingCommands, StarMarksAllButTheParentAndInvertTwiceRestores)
{
    AnswerDialog([] { Press(KeysymKeypadAdd); }, [] {
        TypeInDialog("*");
        Press(KeysymKeypadEnter);  // the keypad's Enter presses Ok too
    });
    const int all = Nav().Listing().count - 1;
    EXPECT_EQ(Nav().Listing().markedCount, all);
    EXPECT_FALSE(Nav().Listing().items[0]->marked);  // ".."

    MainWindow().Actions().invertGroupButton->trigger();
    EXPECT_EQ(Nav().Listing().markedCount, 0);
    EXPECT_TRUE(Nav().Listing().markedSize == 0);
    EXPECT_FALSE(Nav().Listing().items[0]->marked);
    Press(KeysymKeypadMultiply);
    EXPECT_EQ(Nav().Listing().markedCount, all);
    EXPECT_TRUE(Nav().Listing().markedSize == 1000 + 2048 + 10 + 5 + 7 + 3);

    AnswerDialog([] { Press(KeysymKeypadSubtract); }, [] { Press(KeysymReturn); });
    EXPECT_EQ(Nav().Listing().markedCount, 0);
    EXPECT_TRUE(Nav().Listing().markedSize == 0);
}

// The keypad keys as the X server sends them, with NumLock locked and not.
TEST_F(MarkingCommands, KeypadKeysWorkWithNumLockOnAndOff)
{
    for (bool numLock : {true, false}) {
        ASSERT_TRUE(SetNumLock(numLock));
        Nav().SetMarkMask("txt");
        AnswerDialog([] { ASSERT_TRUE(PressRealKey(KeysymKeypadAdd)); }, [] { Press(KeysymEscape); });
        EXPECT_EQ(Marked().size(), 4u) << "NumLock " << numLock;
        ASSERT_TRUE(PressRealKey(KeysymKeypadMultiply));
        EXPECT_EQ(Marked().size(), 3u) << "NumLock " << numLock;  // ends., txt, archive.txt.gz
        ASSERT_TRUE(PressRealKey(KeysymKeypadMultiply));
        AnswerDialog([] { ASSERT_TRUE(PressRealKey(KeysymKeypadSubtract)); }, [] { Press(KeysymEscape); });
        EXPECT_EQ(Marked(), Names{}) << "NumLock " << numLock;
    }
    SetNumLock(false);
}

// The keypad's marking keys work while the file panel has the keyboard, as
// the file commands' keys do there; the table does not search for the sign.
TEST_F(MarkingCommands, KeypadKeysWorkWhileTheFilePanelHasTheKeyboard)
{
    MainWindow().Commands().ToggleFilePanel();
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == &FilePanel(); }, 5000));
    const int current = Nav().CurrentIndex();
    AnswerDialog([] { Press(KeysymKeypadAdd); }, [] {
        TypeInDialog("txt");
        Press(KeysymReturn);
    });
    EXPECT_EQ(Marked().size(), 4u);
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == &FilePanel(); }, 5000));
    Press(KeysymKeypadMultiply);
    EXPECT_EQ(Marked(), (Names{"archive.txt.gz", "ends.", "txt"}));
    AnswerDialog([] { Press(KeysymKeypadSubtract); }, [] {
        TypeInDialog("*");
        Press(KeysymReturn);
    });
    EXPECT_EQ(Marked(), Names{});
    EXPECT_EQ(Nav().CurrentIndex(), current);
    MainWindow().Commands().ToggleFilePanel();
}

TEST_F(MarkingCommands, MarkingCommandsAreOffAtTheDriveLevel)
{
    MainWindow().Commands().ShowDriveLevel();
    MainWindow().Commands().UpdateCommandAvailability();
    for (QAction *action : {MainWindow().Actions().markGroupAction, MainWindow().Actions().unmarkGroupAction,
                            MainWindow().Actions().invertGroupAction, MainWindow().Actions().markGroupButton,
                            MainWindow().Actions().unmarkGroupButton, MainWindow().Actions().invertGroupButton})
        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
    Press(KeysymKeypadAdd);  // no dialog opens
    EXPECT_FALSE(SelectionDialog().isVisible());
}

}  // namespace
