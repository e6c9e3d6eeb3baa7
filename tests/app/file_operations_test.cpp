// The file operations as a user does them in the running windows: the keys,
// the input dialog, the attribute dialog and the confirmation, with the disk
// checked after each step.
#include "app/forma.h"
#include "fileops/fmattr.h"
#include "fileops/fmdialog.h"
#include "platform/fileattributes.h"
#include "tests/support/app_fixture.h"
#include "tests/support/scene_driver.h"
#include "tests/support/tree_support.h"
#include "tests/support/window_events.h"
#include "view3d/glsurface.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Runs answer on the next modal window that opens, from inside its own
// event loop, and records what it showed and the main window's cursor
// meanwhile.
struct ModalAnswer {
    std::string title, text;
    Qt::CursorShape formCursor = Qt::WaitCursor, sceneCursor = Qt::WaitCursor;
    bool answered = false;
    void Arm(std::function<void(QWidget *)> answer)
    {
        answered = false;
        WhenModalShown([this, answer](QWidget *modal) {
            title = modal->windowTitle().toStdString();
            if (auto *box = qobject_cast<QMessageBox *>(modal))
                text = box->text().toStdString();
            formCursor = MainWindow().cursor().shape();
            sceneCursor = View().Surface()->cursor().shape();
            answered = true;
            answer(modal);
        });
    }
};

void TypeIntoDialog(QWidget *modal, const QString &text)
{
    auto *dialog = static_cast<TFmDialog *>(modal);
    dialog->Vstup->clear();
    QTest::keyClicks(dialog->Vstup, text);
    QTest::keyClick(dialog->Vstup, Qt::Key_Return);
}

void Select(const std::string &name)
{
    int index = IndexOfName(name);
    ASSERT_GE(index, 0) << name;
    Nav().SelectEntry(index);
    RunFrames(30);  // the commands' availability follows on the next idle turn
}

struct FileOperations : ::testing::Test {
    void SetUp() override { StartFreshApplication(); }
    void TearDown() override { StopApplication(); }
    ScratchDir dir;
    ModalAnswer modal;
};

TEST_F(FileOperations, TheWholeRoundThroughTheKeysAndDialogs)
{
    std::string first = dir.AddDir("first");
    std::string second = dir.AddDir("second");
    WriteFile(first + "report.txt", "the report", 1000000000);
    OpenInCurrentView(first);
    MainWindow().Actions().secondViewAction->trigger();
    OpenInCurrentView(second);
    MainWindow().Actions().firstViewAction->trigger();
    ASSERT_EQ(Nav().Drives().viewPath[0], first);
    RunFrames(50);

    // F7 and a name: the new directory is current.
    modal.Arm([](QWidget *w) { TypeIntoDialog(w, QStringLiteral("novy")); });
    TypeKey(Qt::Key_F7);
    ASSERT_TRUE(modal.answered);
    EXPECT_EQ(modal.title, "Vytvorenie adresára");
    // The hourglass shows while the command works, not while it asks.
    EXPECT_EQ(modal.formCursor, Qt::PointingHandCursor);
    EXPECT_EQ(modal.sceneCursor, Qt::PointingHandCursor);
    EXPECT_EQ(DescribeTree(first + "novy"), "");
    EXPECT_EQ(CurrentName(), "novy");

    // F7 with an empty name: the input dialog has closed before the box
    // tells that the name exists.
    bool inputShownAtBox = true;
    std::string boxTitle;
    modal.Arm([&](QWidget *w) {
        WhenModalShown([&](QWidget *box) {
            inputShownAtBox = InputDialog().isVisible();
            boxTitle = box->windowTitle().toStdString();
            box->close();
        });
        TypeIntoDialog(w, QString());
    });
    TypeKey(Qt::Key_F7);
    ASSERT_TRUE(modal.answered);
    EXPECT_EQ(boxTitle, "Chyba vytvorenia");
    EXPECT_FALSE(inputShownAtBox);
    Select("novy");  // and the windows settled after the box

    // F5 with the offered text: into the other view's directory.
    WriteFile(first + "novy/inside", "inside");
    int from = LogLineCount();
    modal.Arm([](QWidget *w) { QTest::keyClick(static_cast<TFmDialog *>(w)->Vstup, Qt::Key_Return); });
    TypeKey(Qt::Key_F5);
    ASSERT_TRUE(modal.answered);
    EXPECT_EQ(modal.title, "Kopírovanie objektov");
    EXPECT_EQ(modal.formCursor, Qt::PointingHandCursor);
    EXPECT_EQ(ReadFile(second + "novy/inside"), "inside");
    QStringList lines = LogTexts(from);
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("Zaciatok kopirovania."));
    EXPECT_EQ(lines[1], QString::fromStdString("Bude vytvorený adresár - " + second + "novy"));
    EXPECT_TRUE(lines.contains(QStringLiteral("Koniec kopirovania.")));
    EXPECT_EQ(Nav().CurrentIndex(), 0);

    // F6 with a new name: renamed in place.
    Select("report.txt");
    modal.Arm([](QWidget *w) { TypeIntoDialog(w, QStringLiteral("renamed.txt")); });
    TypeKey(Qt::Key_F6);
    ASSERT_TRUE(modal.answered);
    EXPECT_EQ(ReadFile(first + "renamed.txt"), "the report");
    EXPECT_EQ(ReadFile(first + "report.txt"), "<missing>");
    struct stat renamed {};
    stat((first + "renamed.txt").c_str(), &renamed);
    EXPECT_EQ(renamed.st_mtim.tv_sec, 1000000000);

    // Alt+A: read-only ticked and confirmed.
    Select("renamed.txt");
    TypeKey(Qt::Key_A, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&AttributeDialog()));
    EXPECT_EQ(AttributeDialog().Readonly->checkState(), Qt::Unchecked);
    QTest::mouseClick(AttributeDialog().Readonly, Qt::LeftButton);
    QTest::mouseClick(AttributeDialog().Button2, Qt::LeftButton);
    EXPECT_FALSE(AttributeDialog().isVisible());
    stat((first + "renamed.txt").c_str(), &renamed);
    EXPECT_EQ(renamed.st_mode & 0777, 0444u);
    EXPECT_TRUE(Nav().Current().attr & AttrReadOnly);

    // F8 answered Yes: the directory goes with its contents.
    Select("novy");
    modal.Arm([](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        box->button(QMessageBox::Yes)->click();
    });
    TypeKey(Qt::Key_F8);
    ASSERT_TRUE(modal.answered);
    EXPECT_EQ(modal.title, "Potvrdenie akcie");
    EXPECT_EQ(modal.formCursor, Qt::PointingHandCursor);
    EXPECT_EQ(modal.text, "Naozaj chcete zmazať zvolené súbory???");
    EXPECT_EQ(DescribeTree(first + "novy"), "<missing>");
    EXPECT_EQ(IndexOfName("novy"), -1);
    EXPECT_EQ(ReadFile(second + "novy/inside"), "inside");
    EXPECT_NE(MainWindow().cursor().shape(), Qt::WaitCursor);

    // The bottom toolbar's twin does what the key does.
    modal.Arm([](QWidget *w) { TypeIntoDialog(w, QStringLiteral("z tlacidla")); });
    MainWindow().Actions().makeDirectoryButton->trigger();
    ASSERT_TRUE(modal.answered);
    EXPECT_EQ(DescribeTree(first + "z tlacidla"), "");
    EXPECT_EQ(CurrentName(), "z tlacidla");
}

TEST_F(FileOperations, TheCommandsAreOfferedOnlyWhereTheyApply)
{
    std::string first = dir.AddDir("first");
    WriteFile(first + "a", "a");
    RunFrames(30);
    for (QAction *action : {MainWindow().Actions().copyAction, MainWindow().Actions().moveAction, MainWindow().Actions().makeDirectoryAction, MainWindow().Actions().deleteAction,
                            MainWindow().Actions().attributesAction, MainWindow().Actions().copyButton, MainWindow().Actions().moveButton, MainWindow().Actions().makeDirectoryButton,
                            MainWindow().Actions().deleteButton, MainWindow().Actions().attributesButton})
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    OpenInCurrentView(first);
    RunFrames(30);
    // The second view stands at the drive level: no copy; move renames.
    EXPECT_FALSE(MainWindow().Actions().copyAction->isEnabled());
    EXPECT_FALSE(MainWindow().Actions().deleteAction->isEnabled());  // ".." is current
    EXPECT_FALSE(MainWindow().Actions().moveAction->isEnabled());
    Select("a");
    RunFrames(30);
    for (QAction *action : {MainWindow().Actions().moveAction, MainWindow().Actions().moveButton, MainWindow().Actions().deleteAction, MainWindow().Actions().deleteButton,
                            MainWindow().Actions().attributesAction, MainWindow().Actions().attributesButton, MainWindow().Actions().makeDirectoryAction, MainWindow().Actions().makeDirectoryButton})
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
    EXPECT_FALSE(MainWindow().Actions().copyAction->isEnabled());
}

// The dialog is modeless: OK applies to what is current at that moment.
TEST_F(FileOperations, AttributeOkAppliesToTheTargetsOfItsMoment)
{
    std::string first = dir.AddDir("first");
    WriteFile(first + "a", "a");
    WriteFile(first + "b", "b");
    OpenInCurrentView(first);
    Select("a");
    MainWindow().Actions().attributesAction->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&AttributeDialog()));
    QTest::mouseClick(AttributeDialog().Readonly, Qt::LeftButton);
    Select("b");
    QTest::mouseClick(AttributeDialog().Button2, Qt::LeftButton);
    struct stat a {}, b {};
    stat((first + "a").c_str(), &a);
    stat((first + "b").c_str(), &b);
    EXPECT_EQ(a.st_mode & 0777, 0644u);
    EXPECT_EQ(b.st_mode & 0777, 0444u);
    // Gone to the drive level meanwhile: nothing is written anywhere.
    MainWindow().Actions().attributesAction->trigger();
    QTest::mouseClick(AttributeDialog().Readonly, Qt::LeftButton);
    MainWindow().Actions().driveLevelButton->trigger();
    QTest::mouseClick(AttributeDialog().Button2, Qt::LeftButton);
    stat((first + "b").c_str(), &b);
    EXPECT_EQ(b.st_mode & 0777, 0444u);
    EXPECT_FALSE(AttributeDialog().isVisible());
}

}  // namespace
