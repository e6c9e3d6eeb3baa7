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
#include <gtest/gtest.h>

namespace {

// Runs before any test changes the state the program starts with: this
// file sorts first among the test files, so its tests are registered first.
TEST(StartUp, WritesTheLogInOrderAndStartsWithItsDefaults)
{
    StartApplication();
    QStringList lines = LogTexts();
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("Začiatok logu - aplikácia spustená"));
    EXPECT_EQ(lines[1], QStringLiteral("Vytvorenie OpenGL kontextu okna"));
    int success = int(lines.indexOf(QStringLiteral("Inicializácia OpenGL okna úspešná")));
    EXPECT_GT(success, 1);
    EXPECT_LE(success, 4);

    EXPECT_EQ(Forma->windowTitle(), QStringLiteral("Orvanto 1.04"));
    EXPECT_EQ(QApplication::applicationName(), QStringLiteral("Orvanto"));
    EXPECT_EQ(Forma->ClientWidth(), 1024);
    EXPECT_EQ(Forma->ClientHeight(), 768);
    EXPECT_EQ(Forma->viewportHeight, 768 - Forma->ToolBar1->height() - Forma->Panel1->height());
    EXPECT_EQ(Forma->ToolBar1->height() + Forma->Panel1->height(), 40);
    EXPECT_FALSE(Forma->Log->isVisible());
    EXPECT_FALSE(Forma->Logovacieokno->isChecked());
    EXPECT_EQ(Nav().Depth(), 0);
    EXPECT_EQ(Forma->Panel1->text(), QStringLiteral(" Výber disku"));
    EXPECT_EQ(Forma->ToolButton26->toolTip(), QStringLiteral("Výber disku"));
    EXPECT_FALSE(FmManazer->isVisible());
    EXPECT_GE(Nav().Drives().driveCount, 1);
    EXPECT_EQ(Nav().Drives().root[0], "/");
}

TEST(Commands, MenuItemsAndButtonsStartAsTheFormSays)
{
    StartApplication();
    struct Case {
        QAction *action;
        const char *caption;
        QKeySequence shortcut;
        bool checked;
    } cases[] = {
        {Forma->Kopruj2, "&Kopíruj", QKeySequence(Qt::Key_F5), false},
        {Forma->Pr1, "&Označ skupinu       NUM +", QKeySequence(Qt::KeypadModifier | Qt::Key_Plus), false},
        {Forma->Prvpohad1, "&Prvý pohľad", QKeySequence(Qt::Key_F3), true},
        {Forma->Strun1, "&Maticové", QKeySequence(Qt::AltModifier | Qt::Key_F1), true},
        {Forma->Vekos1, "V&eľkosť", QKeySequence(Qt::AltModifier | Qt::Key_F8), false},
        {Forma->Automatickpohad1, "Automatický pohľa&d", QKeySequence(Qt::Key_F12), true},
        {Forma->N1024x768vokne1, "640x480 v okne", QKeySequence(), false},
        {Forma->Linerne1, "&Lineárne", QKeySequence(), true},
        {Forma->Zapnut2, "&Zapnuté", QKeySequence(Qt::AltModifier | Qt::Key_B), false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.action->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(c.action->shortcut(), c.shortcut) << c.caption;
        EXPECT_EQ(c.action->isChecked(), c.checked) << c.caption;
    }
    EXPECT_EQ(Forma->ToolButton31->toolTip(), QStringLiteral("Inevrtuj výber"));
    EXPECT_TRUE(Forma->ToolButton7->isChecked());
    EXPECT_FALSE(Forma->ToolButton8->isChecked());
    EXPECT_TRUE(Forma->ToolButton6->isChecked());
}

TEST(Commands, DirectoryCommandsAreDisabledAtTheDriveLevel)
{
    StartApplication();
    Forma->ObjRootClick();
    Forma->UpdateCommandAvailability();
    for (QAction *action : {Forma->Pr1, Forma->Kopruj2, Forma->Premiestni1, Forma->Zmaz1, Forma->Vytvoradresr1,
                            Forma->Zmenaatribtov1, Forma->ToolButton6, Forma->ObjBack, Forma->ObjRoot,
                            Forma->Sborovpanel1})
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    for (QAction *action : {Forma->Meno1, Forma->Vekos1, Forma->Prvpohad1, Forma->Znovunataj1, Forma->ObjUrob})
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
        for (QAction *action : {Forma->Zmenaatribtov1, Forma->ToolButton19, Forma->Zmaz1, Forma->ToolButton4})
            EXPECT_EQ(action->isEnabled(), attributesAndDelete) << situation << ": " << action->text().toStdString();
        for (QAction *action : {Forma->Premiestni1, Forma->ToolButton2})
            EXPECT_EQ(action->isEnabled(), move) << situation << ": " << action->text().toStdString();
        for (QAction *action : {Forma->Kopruj2, Forma->ToolButton1})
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
    bool before = Forma->Pozadie1->isChecked();
    Forma->Pozadie1->trigger();
    EXPECT_EQ(Forma->Pozadie1->isChecked(), !before);
    Forma->Pozadie1->trigger();
    EXPECT_EQ(Forma->Pozadie1->isChecked(), before);
}

TEST(Commands, ButtonAndMenuTwinStayInStep)
{
    StartApplication();
    bool before = Forma->Automatickpohyb1->isChecked();
    Forma->ToolButton9->trigger();
    EXPECT_EQ(Forma->Automatickpohyb1->isChecked(), !before);
    EXPECT_EQ(Forma->ToolButton9->isChecked(), !before);
    Forma->Automatickpohyb1->trigger();
    EXPECT_EQ(Forma->Automatickpohyb1->isChecked(), before);
    EXPECT_EQ(Forma->ToolButton9->isChecked(), before);
}

TEST(Commands, RadioItemsSwitchAndExcludeEachOther)
{
    StartApplication();
    Forma->Pln1->trigger();
    EXPECT_TRUE(Forma->Pln1->isChecked());
    EXPECT_FALSE(Forma->Strun1->isChecked());
    EXPECT_FALSE(Forma->matrixLayout);
    EXPECT_TRUE(Forma->ToolButton8->isChecked());
    Forma->Strun1->trigger();
    EXPECT_TRUE(Forma->Strun1->isChecked());
    EXPECT_FALSE(Forma->Pln1->isChecked());
    EXPECT_TRUE(Forma->matrixLayout);
    EXPECT_TRUE(Forma->ToolButton7->isChecked());
}

TEST(Commands, LogWindowToggleShowsEveryLineWrittenMeanwhile)
{
    StartApplication();
    Forma->Loguj(QStringLiteral("while hidden"));
    Forma->LogovacieoknoClick();
    EXPECT_TRUE(Forma->Log->isVisible());
    EXPECT_TRUE(Forma->Logovacieokno->isChecked());
    int last = Forma->logLines->rowCount() - 1;
    EXPECT_EQ(Forma->Log->currentIndex().row(), last);
    EXPECT_TRUE(Forma->logLines->Line(last).endsWith(QStringLiteral(" : while hidden")));
    Forma->LogovacieoknoClick();
    EXPECT_FALSE(Forma->Log->isVisible());
}

TEST(Exit, AnsweringNoKeepsTheProgramRunning)
{
    StartApplication();
    int lines = Forma->logLines->rowCount();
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
    Forma->Koniec1Click();
    EXPECT_TRUE(asked);
    EXPECT_TRUE(Forma->isVisible());
    EXPECT_EQ(Forma->logLines->rowCount(), lines);
}

}  // namespace
