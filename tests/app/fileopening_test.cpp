// Enter on a file and "open with", on a desktop of the tests' own: a
// document goes to its type's default program, a program or a desktop
// launcher asks first, a failed start says so and offers the choice of a
// program, and the chooser starts the program chosen and can make it the
// default that xdg-mime then reads.
#include "app/fileopening.h"
#include "app/forma.h"
#include "app/openwithdialog.h"
#include "platform/displaytext.h"
#include "tests/support/app_fixture.h"
#include "tests/support/isolated_desktop.h"
#include "tests/support/program_run.h"
#include "tests/support/reporting_script.h"
#include "tests/support/scene_driver.h"
#include "tests/support/tree_support.h"
#include "tests/support/window_events.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

const std::string Viewer = "orvanto-test-viewer.desktop";
const std::string Editor = "orvanto-test-editor.desktop";

// Clicks the button with the text (mnemonics left out) of a message box.
void ClickButton(QWidget *modal, const QString &text)
{
    auto *box = qobject_cast<QMessageBox *>(modal);
    ASSERT_NE(box, nullptr) << modal->windowTitle().toStdString();
    for (QAbstractButton *button : box->buttons())
        if (button->text().remove(QLatin1Char('&')) == text) {
            button->click();
            return;
        }
    FAIL() << "no button " << text.toStdString();
}

struct FileOpeningTest : ::testing::Test {
    void SetUp() override
    {
        desktop = &IsolatedDesktop::Get();
        StartFreshApplication();
        for (const std::string &id : {Viewer, Editor})
            unlink(desktop->Marker(id).c_str());
    }
    void TearDown() override { StopApplication(); }

    void ActOn(const std::string &name)
    {
        OpenInCurrentView(dir.Path());
        Nav().SelectEntry(IndexOfName(name));
        ASSERT_EQ(CurrentName(), name);
        TypeKey(Qt::Key_Return);
    }
    // Answers the next message box with a button, remembering its text.
    void Answer(const QString &button)
    {
        WhenModalShown([this, button](QWidget *modal) {
            if (auto *box = qobject_cast<QMessageBox *>(modal))
                asked = box->text();
            ClickButton(modal, button);
        });
    }
    // What a program was started with, after its working directory.
    std::string Started(const std::string &id)
    {
        std::string report = ReadReport(desktop->Marker(id));
        return report.substr(report.find('\n') + 1);
    }
    bool WaitForLog(const QString &line, int from)
    {
        return QTest::qWaitFor([&] { return LogTexts(from).contains(line); }, 5000);
    }
    std::string WorkingDirectory() const { return dir.Path().substr(0, dir.Path().size() - 1); }

    const IsolatedDesktop *desktop = nullptr;
    ScratchDir dir;
    QString asked;
};

TEST_F(FileOpeningTest, ADocumentGoesWholeToItsTypesDefaultProgram)
{
    const std::string name = "notes with\nnewline \xff.txt";
    dir.AddFile(name);
    int logFrom = LogLineCount();
    ActOn(name);
    EXPECT_EQ(Started(Viewer), desktop->Program(Viewer) + "\n" + dir.Path() + name + "\nend\n");
    // The log shows the newline and the invalid byte as marks.
    EXPECT_TRUE(WaitForLog(QStringLiteral("Spustený súbor: ") + DisplayText(dir.Path() + name), logFrom));
    EXPECT_TRUE(LogTexts(logFrom).contains(QStringLiteral("Vstup do adresára...")));
}

// Each answer to the question a script asks.
TEST_F(FileOpeningTest, AProgramAsksWhetherToRunOrOpenIt)
{
    const std::string name = "-run me; echo $(oops).sh";
    const std::string marker = dir.Path() + "ran";
    WriteReportingScript(dir.Path() + name, marker);
    struct Case {
        QString button;
        std::string reportedBy;  // "" for the script itself
    } cases[] = {{QStringLiteral("Spustiť"), ""}, {QStringLiteral("Otvoriť"), Editor}};
    for (const Case &c : cases) {
        unlink(marker.c_str());
        Answer(c.button);
        int logFrom = LogLineCount();
        ActOn(name);
        if (c.reportedBy.empty()) {
            EXPECT_EQ(ReadReport(marker), WorkingDirectory() + "\n" + dir.Path() + name + "\nend\n");
        } else {
            EXPECT_EQ(Started(c.reportedBy), desktop->Program(c.reportedBy) + "\n" + dir.Path() + name + "\nend\n");
        }
        EXPECT_TRUE(WaitForLog(QStringLiteral("Spustený súbor: ") + QString::fromStdString(dir.Path() + name), logFrom));
        EXPECT_TRUE(asked.contains(QStringLiteral("spustiteľný súbor"))) << asked.toStdString();
        EXPECT_EQ(MainWindow().cursor().shape(), Qt::PointingHandCursor);
    }
}

// A launcher whose Exec line would do harm shows it and does nothing on
// Cancel; run, it goes through GIO. The file it appends to counts the runs.
TEST_F(FileOpeningTest, ADesktopLauncherShowsItsCommandAndRunsOnlyWhenTold)
{
    const std::string counter = dir.Path() + "runs";
    const std::string script = dir.Path() + "count.sh";
    WriteFile(script, "#!/bin/sh\necho ran >> '" + counter + "'\n");
    chmod(script.c_str(), 0755);
    const std::string exec = script + " --and-then-rm-everything";
    WriteFile(dir.Path() + "harmless.desktop",
              "[Desktop Entry]\nType=Application\nName=Harmless \xe2\x80\xae" "txt\nExec=" + exec + "\n");
    int logFrom = LogLineCount();
    Answer(QStringLiteral("Zrušiť"));
    ActOn("harmless.desktop");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !asked.isEmpty(); }, 5000));
    EXPECT_TRUE(asked.contains(QString::fromStdString(exec))) << asked.toStdString();
    EXPECT_FALSE(asked.contains(QChar(0x202E)));  // the name's direction mark shows as a mark
    EXPECT_FALSE(LogTexts(logFrom).join('\n').contains(QStringLiteral("Spustený súbor")));

    Answer(QStringLiteral("Spustiť"));
    ActOn("harmless.desktop");
    ASSERT_TRUE(WaitForLog(QStringLiteral("Spustený súbor: ") + QString::fromStdString(dir.Path() + "harmless.desktop"),
                           logFrom));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ReadFile(counter) == "ran\n"; }, 5000)) << ReadFile(counter);
}

// No program for a PDF: the box says so, the log says it failed and never
// that it started, and the box's choice of a program opens it.
TEST_F(FileOpeningTest, AFailedStartShowsWhyAndOffersTheChoiceOfAProgram)
{
    const std::string name = "paper.pdf";
    WriteFile(dir.Path() + name, "%PDF-1.4\n");
    QString boxText;
    WhenModalShown([&](QWidget *box) {
        boxText = static_cast<QMessageBox *>(box)->text();
        WhenModalShown([](QWidget *chooser) {
            auto *dialog = qobject_cast<OpenWithDialog *>(chooser);
            ASSERT_NE(dialog, nullptr);
            QTest::keyClicks(&dialog->Command(), QString::fromStdString(IsolatedDesktop::Get().Program(Viewer)));
            dialog->accept();
        });
        ClickButton(box, QStringLiteral("Vybrať program…"));
    });
    int logFrom = LogLineCount();
    ActOn(name);
    EXPECT_EQ(Started(Viewer), desktop->Program(Viewer) + "\n" + dir.Path() + name + "\nend\n");
    EXPECT_TRUE(boxText.contains(QStringLiteral("application/pdf"))) << boxText.toStdString();
    QStringList lines = LogTexts(logFrom);
    EXPECT_TRUE(lines.contains(QStringLiteral("Nepodarilo sa spustiť súbor: ") + QString::fromStdString(dir.Path() + name)));
    EXPECT_EQ(lines.filter(QStringLiteral("Spustený súbor")).size(), 1);  // the one the chooser started
    EXPECT_EQ(CurrentName(), name);
    TypeKey(Qt::Key_Backspace);
    EXPECT_EQ(Nav().Drives().path[0], "/tmp/");
}

// The chooser lists the type's programs with the default first, starts the
// one chosen with every file, and "always" makes it the default xdg-mime reads.
TEST_F(FileOpeningTest, TheChooserStartsTheChoiceAndCanMakeItTheDefault)
{
    std::string first = WriteFile(dir.Path() + "first.orvanto-note", "some words\n");
    std::string second = WriteFile(dir.Path() + "second.orvanto-note", "more words\n");
    const std::string type = "text/plain";  // the notes' type by content: no glob names them
    QStringList listed;
    WhenModalShown([&](QWidget *chooser) {
        auto *dialog = qobject_cast<OpenWithDialog *>(chooser);
        ASSERT_NE(dialog, nullptr);
        for (int row = 0; row < dialog->Programs().count(); ++row)
            listed << dialog->Programs().item(row)->text();
        dialog->Programs().setCurrentRow(1);
        dialog->Always().setChecked(true);
        dialog->accept();
    });
    FileOpening opening(MainWindow(), [](const QString &) {});
    opening.OpenWith({first, second});
    EXPECT_EQ(listed, QStringList({QStringLiteral("Orvanto Test Viewer"), QStringLiteral("Orvanto Test Editor")}));
    // The editor takes one file at a time: started for each, the last report stands.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ReadFile(desktop->Marker(Editor)).find("end\n") != std::string::npos; },
                                5000));
    std::vector<std::string> environment = desktop->Environment();
    EXPECT_EQ(RunProgram({"xdg-mime", "query", "default", type}, environment), Editor + "\n");
    // Put back for the tests that open text with the viewer.
    ASSERT_EQ(platform::SetDefaultApp({Viewer, ""}, type).outcome, platform::DefaultSetting::Done);
}

// Ctrl+O, which no other command holds, opens the chooser from the files
// menu for the marked files; the default is chosen, and it takes them all.
TEST_F(FileOpeningTest, OpenWithFromTheFilesMenuTakesTheMarkedFiles)
{
    const QKeySequence key(Qt::ControlModifier | Qt::Key_O);
    EXPECT_EQ(MainWindow().Actions().openWithAction->shortcut(), key);
    int holders = 0;
    for (QAction *action : MainWindow().findChildren<QAction *>())
        holders += action->shortcut() == key;
    EXPECT_EQ(holders, 1);
    EXPECT_EQ(MainWindow().Actions().openWithAction->text(), QStringLiteral("Otvoriť &pomocou…"));

    std::string first = WriteFile(dir.Path() + "one.txt", "one\n");
    std::string second = WriteFile(dir.Path() + "two.txt", "two\n");
    dir.AddFile("left alone.txt");
    OpenInCurrentView(dir.Path());
    for (const char *name : {"one.txt", "two.txt"}) {
        Nav().SelectEntry(IndexOfName(name));
        Nav().ToggleMark();
    }
    QString selected;
    WhenModalShown([&](QWidget *chooser) {
        auto *dialog = qobject_cast<OpenWithDialog *>(chooser);
        ASSERT_NE(dialog, nullptr);
        selected = dialog->Programs().currentItem()->text();
        dialog->accept();
    });
    TypeKey(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(Started(Viewer), desktop->Program(Viewer) + "\n" + first + "\n" + second + "\nend\n");
    EXPECT_EQ(selected, QStringLiteral("Orvanto Test Viewer"));
}

}  // namespace
