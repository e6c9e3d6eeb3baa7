#include "app/eventlog.h"
#include "app/forma.h"
#include "panel/fmmanazer.h"
#include "tests/support/app_fixture.h"
#include "tests/support/scene_driver.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QToolBar>
#include <QApplication>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// A fresh start, whatever tests ran before in this program.
TEST(StartUp, WritesTheLogInOrderAndStartsWithItsDefaults)
{
    StartFreshApplication();
    QStringList lines = LogTexts();
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("Začiatok logu - aplikácia spustená"));
    EXPECT_EQ(lines[1], QStringLiteral("Vytvorenie OpenGL kontextu okna"));
    int success = int(lines.indexOf(QStringLiteral("Inicializácia OpenGL okna úspešná")));
    EXPECT_GT(success, 1);
    EXPECT_LE(success, 4);

    EXPECT_EQ(Forma->windowTitle(), QStringLiteral("Orvanto 1.04"));
    EXPECT_EQ(QApplication::applicationName(), QStringLiteral("Orvanto"));
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("orvanto"));
    QList<QSize> iconSizes = QApplication::windowIcon().availableSizes();
    for (int side : {16, 22, 24, 32, 48, 64, 128, 256})
        EXPECT_TRUE(iconSizes.contains(QSize(side, side))) << side;
    EXPECT_EQ(Forma->ClientWidth(), 1024);
    EXPECT_EQ(Forma->ClientHeight(), 768);
    EXPECT_EQ(Forma->viewportHeight, 768 - Forma->SceneTop());
    EXPECT_EQ(Forma->SceneTop(), 40);
    EXPECT_FALSE(Forma->LogView().isVisible());
    EXPECT_FALSE(Forma->Actions().logWindowAction->isChecked());
    EXPECT_EQ(Nav().Depth(), 0);
    EXPECT_EQ(Forma->PathPanel().text(), QStringLiteral(" Výber disku"));
    EXPECT_EQ(Forma->Actions().firstViewButton->toolTip(), QStringLiteral("Výber disku"));
    EXPECT_FALSE(FmManazer->isVisible());
    EXPECT_GE(Nav().Drives().driveCount, 1);
    EXPECT_EQ(Nav().Drives().root[0], "/");
}

// The directory of the command line is open in the first view once the
// first frames are drawn, as if the user had walked there.
TEST(StartUp, OpensTheGivenDirectoryInTheFirstView)
{
    ScratchDir dir;
    const std::string path = dir.AddDir("a dir \xff");
    dir.AddFile("a dir \xff/notes.txt");
    StopApplication();
    StartApplication(path);
    const int depth = int(std::count(path.begin(), path.end(), '/'));
    EXPECT_EQ(Nav().Depth(), depth);
    EXPECT_EQ(Nav().Listing().trail[size_t(depth - 1)].name, "a dir \xff");
    EXPECT_EQ(Nav().Drives().viewPath[0], path);
    EXPECT_TRUE(Nav().Drives().viewPath[1].empty());
    EXPECT_TRUE(Nav().ParentCurrent());
    ASSERT_EQ(Nav().Listing().count, 2);
    EXPECT_EQ(Nav().Listing().items[1]->name, "notes.txt");
    EXPECT_EQ(Forma->PathPanel().text(), QStringLiteral(" ") + QString::fromStdString(path));
    EXPECT_TRUE(LogTexts().contains(QStringLiteral("Vstup do adresára: ") + QString::fromStdString(path)));
    StopApplication();
}

TEST(Commands, MenuItemsAndButtonsStartAsTheFormSays)
{
    StartFreshApplication();
    struct Case {
        QAction *action;
        const char *caption;
        QKeySequence shortcut;
        bool checked;
    } cases[] = {
        {Forma->Actions().copyAction, "&Kopíruj", QKeySequence(Qt::Key_F5), false},
        // the keypad key is written in the caption, not added by the toolkit
        {Forma->Actions().markGroupAction, "&Označ skupinu       NUM +", QKeySequence(), false},
        {Forma->Actions().firstViewAction, "&Prvý pohľad", QKeySequence(Qt::Key_F3), true},
        {Forma->Actions().matrixLayoutAction, "&Maticové", QKeySequence(Qt::AltModifier | Qt::Key_F1), true},
        {Forma->Actions().sortBySizeAction, "V&eľkosť", QKeySequence(Qt::AltModifier | Qt::Key_F8), false},
        {Forma->Actions().autoLookAction, "Automatický pohľa&d", QKeySequence(Qt::Key_F12), true},
        {Forma->Actions().size640x480Action, "640x480 v okne", QKeySequence(), false},
        {Forma->Actions().linearFilterAction, "&Lineárne", QKeySequence(), true},
        {Forma->Actions().blendingAction, "&Zapnuté", QKeySequence(Qt::AltModifier | Qt::Key_B), false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.action->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(c.action->shortcut(), c.shortcut) << c.caption;
        EXPECT_EQ(c.action->isChecked(), c.checked) << c.caption;
    }
    EXPECT_EQ(Forma->Actions().invertGroupButton->toolTip(), QStringLiteral("Inevrtuj výber"));
    EXPECT_TRUE(Forma->Actions().matrixLayoutButton->isChecked());
    EXPECT_FALSE(Forma->Actions().planetaryLayoutButton->isChecked());
    EXPECT_TRUE(Forma->Actions().sortByNameButton->isChecked());
}

TEST(Commands, DirectoryCommandsAreDisabledAtTheDriveLevel)
{
    StartApplication();
    Nav().ShowDriveLevel();
    for (QAction *action :
         {Forma->Actions().markGroupAction, Forma->Actions().copyAction, Forma->Actions().moveAction,
          Forma->Actions().deleteAction, Forma->Actions().makeDirectoryAction, Forma->Actions().attributesAction,
          Forma->Actions().sortByNameButton, Forma->Actions().backButton, Forma->Actions().driveLevelButton,
          Forma->Actions().filePanelAction})
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    for (QAction *action :
         {Forma->Actions().sortByNameAction, Forma->Actions().sortBySizeAction, Forma->Actions().firstViewAction,
          Forma->Actions().reReadAction, Forma->Actions().actButton})
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
}

// Attributes and delete need a marked entry or a current one other than
// ".."; move needs both views in a directory, or no mark and a current
// entry other than ".."; copy needs both views in a directory.
TEST(Commands, FileCommandsFollowTheCurrentEntryTheMarksAndTheViews)
{
    StartFreshApplication();
    ScratchDir dir;
    dir.AddFile("file");
    OpenInCurrentView(dir.Path());
    auto expectEnabled = [](bool attributesAndDelete, bool move, bool copy, const char *situation) {
        for (QAction *action : {Forma->Actions().attributesAction, Forma->Actions().attributesButton,
                                Forma->Actions().deleteAction, Forma->Actions().deleteButton})
            EXPECT_EQ(action->isEnabled(), attributesAndDelete) << situation << ": " << action->text().toStdString();
        for (QAction *action : {Forma->Actions().moveAction, Forma->Actions().moveButton})
            EXPECT_EQ(action->isEnabled(), move) << situation << ": " << action->text().toStdString();
        for (QAction *action : {Forma->Actions().copyAction, Forma->Actions().copyButton})
            EXPECT_EQ(action->isEnabled(), copy) << situation << ": " << action->text().toStdString();
    };

    ASSERT_EQ(CurrentName(), "..");
    expectEnabled(false, false, false, "\"..\" current, nothing marked");
    Nav().SelectEntry(IndexOfName("file"));
    expectEnabled(true, true, false, "a file current, nothing marked");
    TypeKey(Qt::Key_Insert);  // marks the file and stays on it, the last entry
    Nav().SelectEntry(0);
    expectEnabled(true, false, false, "\"..\" current, a file marked");

    Nav().SwitchToSecondView();
    OpenInCurrentView(dir.Path());
    expectEnabled(false, true, true, "\"..\" current, both views in a directory");
    StopApplication();
}

// A checkable menu item changes once per click: the handler, not the
// toolkit, sets the check mark.
TEST(Commands, ClickingACheckItemFlipsItOnce)
{
    StartApplication();
    bool before = Forma->Actions().skyAction->isChecked();
    Forma->Actions().skyAction->trigger();
    EXPECT_EQ(Forma->Actions().skyAction->isChecked(), !before);
    Forma->Actions().skyAction->trigger();
    EXPECT_EQ(Forma->Actions().skyAction->isChecked(), before);
}

TEST(Commands, ButtonAndMenuTwinStayInStep)
{
    StartApplication();
    bool before = Forma->Actions().autoMoveAction->isChecked();
    Forma->Actions().autoMoveButton->trigger();
    EXPECT_EQ(Forma->Actions().autoMoveAction->isChecked(), !before);
    EXPECT_EQ(Forma->Actions().autoMoveButton->isChecked(), !before);
    Forma->Actions().autoMoveAction->trigger();
    EXPECT_EQ(Forma->Actions().autoMoveAction->isChecked(), before);
    EXPECT_EQ(Forma->Actions().autoMoveButton->isChecked(), before);
}

TEST(Commands, RadioItemsSwitchAndExcludeEachOther)
{
    StartApplication();
    Forma->Actions().planetaryLayoutAction->trigger();
    EXPECT_TRUE(Forma->Actions().planetaryLayoutAction->isChecked());
    EXPECT_FALSE(Forma->Actions().matrixLayoutAction->isChecked());
    EXPECT_FALSE(Forma->matrixLayout);
    EXPECT_TRUE(Forma->Actions().planetaryLayoutButton->isChecked());
    Forma->Actions().matrixLayoutAction->trigger();
    EXPECT_TRUE(Forma->Actions().matrixLayoutAction->isChecked());
    EXPECT_FALSE(Forma->Actions().planetaryLayoutAction->isChecked());
    EXPECT_TRUE(Forma->matrixLayout);
    EXPECT_TRUE(Forma->Actions().matrixLayoutButton->isChecked());
}

TEST(Commands, LogWindowToggleShowsEveryLineWrittenMeanwhile)
{
    StartApplication();
    Forma->Loguj(QStringLiteral("while hidden"));
    Forma->Actions().logWindowAction->trigger();
    EXPECT_TRUE(Forma->LogView().isVisible());
    EXPECT_TRUE(Forma->Actions().logWindowAction->isChecked());
    int last = Forma->LogLines().rowCount() - 1;
    EXPECT_EQ(Forma->LogView().currentIndex().row(), last);
    EXPECT_TRUE(Forma->LogLines().Line(last).endsWith(QStringLiteral(" : while hidden")));
    Forma->Actions().logWindowAction->trigger();
    EXPECT_FALSE(Forma->LogView().isVisible());
}

TEST(Exit, AnsweringNoKeepsTheProgramRunning)
{
    StartApplication();
    int lines = Forma->LogLines().rowCount();
    bool asked = false;
    QTimer::singleShot(200, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible()) {
                asked = box->text() == QStringLiteral("Naozaj chcete program ukončiť?")
                     && box->windowTitle() == QStringLiteral("Potvrdenie ukončenia");
                box->button(QMessageBox::No)->click();
            }
        }
    });
    Forma->AskToExit();
    EXPECT_TRUE(asked);
    EXPECT_TRUE(Forma->isVisible());
    EXPECT_EQ(Forma->LogLines().rowCount(), lines);
}

}  // namespace
