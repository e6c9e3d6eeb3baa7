#include "app/application.h"
#include "app/eventlog.h"
#include "app/forma.h"
#include "app/maincommands.h"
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

    EXPECT_EQ(MainWindow().windowTitle(), QStringLiteral("Orvanto 1.04"));
    EXPECT_EQ(QApplication::applicationName(), QStringLiteral("Orvanto"));
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("orvanto"));
    // The window icon holds the sizes window managers draw, every one read;
    // the larger ones stay in the theme.
    QList<QSize> iconSizes = QApplication::windowIcon().availableSizes();
    EXPECT_EQ(iconSizes.size(), qsizetype(WindowIconSides.size()));
    for (int side : WindowIconSides)
        EXPECT_TRUE(iconSizes.contains(QSize(side, side))) << side;
    EXPECT_EQ(MainWindow().ClientWidth(), 1024);
    EXPECT_EQ(MainWindow().ClientHeight(), 768);
    EXPECT_EQ(View().Viewport().height, 768 - MainWindow().SceneTop());
    EXPECT_EQ(MainWindow().SceneTop(), 40);
    EXPECT_FALSE(MainWindow().LogView().isVisible());
    EXPECT_FALSE(MainWindow().Actions().logWindowAction->isChecked());
    EXPECT_EQ(Nav().Depth(), 0);
    EXPECT_EQ(MainWindow().PathPanel().text(), QStringLiteral(" Výber disku"));
    EXPECT_EQ(MainWindow().Actions().firstViewButton->toolTip(), QStringLiteral("Výber disku"));
    EXPECT_FALSE(FilePanel().isVisible());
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
    EXPECT_EQ(MainWindow().PathPanel().text(), QStringLiteral(" ") + QString::fromStdString(path));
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
        {MainWindow().Actions().copyAction, "&Kopíruj", QKeySequence(Qt::Key_F5), false},
        // the keypad key is written in the caption, not added by the toolkit
        {MainWindow().Actions().markGroupAction, "&Označ skupinu       NUM +", QKeySequence(), false},
        {MainWindow().Actions().firstViewAction, "&Prvý pohľad", QKeySequence(Qt::Key_F3), true},
        {MainWindow().Actions().matrixLayoutAction, "&Maticové", QKeySequence(Qt::AltModifier | Qt::Key_F1), true},
        {MainWindow().Actions().sortBySizeAction, "V&eľkosť", QKeySequence(Qt::AltModifier | Qt::Key_F8), false},
        {MainWindow().Actions().autoLookAction, "Automatický pohľa&d", QKeySequence(Qt::Key_F12), true},
        {MainWindow().Actions().size640x480Action, "640x480 v okne", QKeySequence(), false},
        {MainWindow().Actions().linearFilterAction, "&Lineárne", QKeySequence(), true},
        {MainWindow().Actions().blendingAction, "&Zapnuté", QKeySequence(Qt::AltModifier | Qt::Key_B), false},
        {MainWindow().Actions().previewsAction, "&Náhľady a typy", QKeySequence(Qt::AltModifier | Qt::Key_I), false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.action->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(c.action->shortcut(), c.shortcut) << c.caption;
        EXPECT_EQ(c.action->isChecked(), c.checked) << c.caption;
    }
    EXPECT_EQ(MainWindow().Actions().invertGroupButton->toolTip(), QStringLiteral("Inevrtuj výber"));
    EXPECT_EQ(MainWindow().Actions().previewsButton->toolTip(), QStringLiteral("Náhľady a typy súborov"));
    EXPECT_FALSE(MainWindow().Actions().previewsButton->isChecked());
    EXPECT_TRUE(MainWindow().Actions().matrixLayoutButton->isChecked());
    EXPECT_FALSE(MainWindow().Actions().planetaryLayoutButton->isChecked());
    EXPECT_TRUE(MainWindow().Actions().sortByNameButton->isChecked());
}

TEST(Commands, DirectoryCommandsAreDisabledAtTheDriveLevel)
{
    StartApplication();
    Nav().ShowDriveLevel();
    for (QAction *action :
         {MainWindow().Actions().markGroupAction, MainWindow().Actions().copyAction, MainWindow().Actions().moveAction,
          MainWindow().Actions().deleteAction, MainWindow().Actions().makeDirectoryAction, MainWindow().Actions().attributesAction,
          MainWindow().Actions().sortByNameButton, MainWindow().Actions().backButton, MainWindow().Actions().driveLevelButton,
          MainWindow().Actions().filePanelAction})
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    for (QAction *action :
         {MainWindow().Actions().sortByNameAction, MainWindow().Actions().sortBySizeAction, MainWindow().Actions().firstViewAction,
          MainWindow().Actions().reReadAction, MainWindow().Actions().actButton})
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
        for (QAction *action : {MainWindow().Actions().attributesAction, MainWindow().Actions().attributesButton,
                                MainWindow().Actions().deleteAction, MainWindow().Actions().deleteButton})
            EXPECT_EQ(action->isEnabled(), attributesAndDelete) << situation << ": " << action->text().toStdString();
        for (QAction *action : {MainWindow().Actions().moveAction, MainWindow().Actions().moveButton})
            EXPECT_EQ(action->isEnabled(), move) << situation << ": " << action->text().toStdString();
        for (QAction *action : {MainWindow().Actions().copyAction, MainWindow().Actions().copyButton})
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
    bool before = MainWindow().Actions().skyAction->isChecked();
    MainWindow().Actions().skyAction->trigger();
    EXPECT_EQ(MainWindow().Actions().skyAction->isChecked(), !before);
    MainWindow().Actions().skyAction->trigger();
    EXPECT_EQ(MainWindow().Actions().skyAction->isChecked(), before);
}

TEST(Commands, ButtonAndMenuTwinStayInStep)
{
    StartApplication();
    bool before = MainWindow().Actions().autoMoveAction->isChecked();
    MainWindow().Actions().autoMoveButton->trigger();
    EXPECT_EQ(MainWindow().Actions().autoMoveAction->isChecked(), !before);
    EXPECT_EQ(MainWindow().Actions().autoMoveButton->isChecked(), !before);
    MainWindow().Actions().autoMoveAction->trigger();
    EXPECT_EQ(MainWindow().Actions().autoMoveAction->isChecked(), before);
    EXPECT_EQ(MainWindow().Actions().autoMoveButton->isChecked(), before);
}

TEST(Commands, RadioItemsSwitchAndExcludeEachOther)
{
    StartApplication();
    MainWindow().Actions().planetaryLayoutAction->trigger();
    EXPECT_TRUE(MainWindow().Actions().planetaryLayoutAction->isChecked());
    EXPECT_FALSE(MainWindow().Actions().matrixLayoutAction->isChecked());
    EXPECT_FALSE(View().Layout().matrixLayout);
    EXPECT_TRUE(MainWindow().Actions().planetaryLayoutButton->isChecked());
    MainWindow().Actions().matrixLayoutAction->trigger();
    EXPECT_TRUE(MainWindow().Actions().matrixLayoutAction->isChecked());
    EXPECT_FALSE(MainWindow().Actions().planetaryLayoutAction->isChecked());
    EXPECT_TRUE(View().Layout().matrixLayout);
    EXPECT_TRUE(MainWindow().Actions().matrixLayoutButton->isChecked());
}

TEST(Commands, LogWindowToggleShowsEveryLineWrittenMeanwhile)
{
    StartApplication();
    MainWindow().Log(QStringLiteral("while hidden"));
    MainWindow().Actions().logWindowAction->trigger();
    EXPECT_TRUE(MainWindow().LogView().isVisible());
    EXPECT_TRUE(MainWindow().Actions().logWindowAction->isChecked());
    int last = MainWindow().LogLines().Count() - 1;
    EXPECT_EQ(MainWindow().LogView().currentIndex().row(), last);
    EXPECT_TRUE(MainWindow().LogLines().Line(last).endsWith(QStringLiteral(" : while hidden")));
    MainWindow().Actions().logWindowAction->trigger();
    EXPECT_FALSE(MainWindow().LogView().isVisible());
}

// Lines written while the log shows reach its view and its newest line
// within a display refresh; lines written while it is hidden leave the
// view where it was until it shows again.
TEST(Commands, TheShownLogFollowsItsNewestLineAndTheHiddenOneStays)
{
    StartApplication();
    MainWindow().Actions().logWindowAction->trigger();
    ASSERT_TRUE(MainWindow().LogView().isVisible());
    for (int i = 0; i < 5000; ++i)
        MainWindow().Log(QStringLiteral("shown %1").arg(i));
    RunFrames(100);
    const QAbstractItemModel &rows = *MainWindow().LogView().model();
    EXPECT_EQ(rows.rowCount(), MainWindow().LogLines().Count());
    EXPECT_EQ(MainWindow().LogView().currentIndex().row(), MainWindow().LogLines().Count() - 1);
    EXPECT_TRUE(rows.data(MainWindow().LogView().currentIndex()).toString().endsWith(QStringLiteral(" : shown 4999")));

    MainWindow().Actions().logWindowAction->trigger();
    const int shownRow = MainWindow().LogView().currentIndex().row();
    MainWindow().Log(QStringLiteral("hidden"));
    RunFrames(100);
    EXPECT_EQ(MainWindow().LogView().currentIndex().row(), shownRow);
    MainWindow().Actions().logWindowAction->trigger();
    EXPECT_EQ(MainWindow().LogView().currentIndex().row(), MainWindow().LogLines().Count() - 1);
    MainWindow().Actions().logWindowAction->trigger();
}

TEST(Exit, AnsweringNoKeepsTheProgramRunning)
{
    StartApplication();
    int lines = MainWindow().LogLines().Count();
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
    MainWindow().Commands().AskToExit();
    EXPECT_TRUE(asked);
    EXPECT_TRUE(MainWindow().isVisible());
    EXPECT_EQ(MainWindow().LogLines().Count(), lines);
}

}  // namespace
