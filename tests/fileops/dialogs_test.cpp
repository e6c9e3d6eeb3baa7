// The input dialog's caller protocol and keys, the attribute dialog's
// three-state boxes, and the progress window's timing and cancel.
#include "fileops/fmattr.h"
#include "fileops/fmdialog.h"
#include "fileops/progresswindow.h"
#include "fileops/windowreport.h"
#include "tests/support/text_room.h"
#include "tests/support/window_events.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

void WhenShown(QWidget *dialog, std::function<void()> act)
{
    WhenModalShown([=](QWidget *modal) {
        EXPECT_EQ(modal, dialog);
        act();
    });
}

struct InputDialog : ::testing::Test {
    TFmDialog dialog;
    bool Show(const QString &offered, std::function<void()> act)
    {
        dialog.Vstup->setText(offered);
        WhenShown(&dialog, act);
        dialog.exec();
        return dialog.confirmed;
    }
};

TEST_F(InputDialog, StartsWithItsOwnTextsAndLayout)
{
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Dialóg"));
    EXPECT_EQ(dialog.Textik->text(), QStringLiteral("Text dialógu"));
    EXPECT_EQ(dialog.size(), QSize(366, 135));
    EXPECT_EQ(dialog.Vstup->geometry(), QRect(20, 45, 326, 21));
    EXPECT_EQ(dialog.Zrus->geometry(), QRect(180, 85, 75, 25));
    EXPECT_EQ(dialog.Ok->geometry(), QRect(270, 85, 75, 25));
    EXPECT_EQ(dialog.Zrus->text(), QStringLiteral("&Zrušiť"));
    EXPECT_EQ(dialog.Ok->text(), QStringLiteral("&Ok"));
    EXPECT_TRUE(dialog.Ok->isDefault());
}

TEST_F(InputDialog, EnterConfirmsWithTheTypedText)
{
    EXPECT_TRUE(Show("", [&] {
        // The edit takes the keyboard once the dialog's window is active, which may come after it shows.
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.Vstup->hasFocus(); }, 5000));
        QTest::keyClicks(dialog.Vstup, QStringLiteral("novy"));
        dialog.Vstup->insert(QStringLiteral("ý"));
        QTest::keyClick(dialog.Vstup, Qt::Key_Return);
    }));
    EXPECT_EQ(dialog.Vstup->text(), QStringLiteral("novyý"));
}

TEST_F(InputDialog, EscEmptiesTheEditAndCancels)
{
    EXPECT_FALSE(Show("offered", [&] { QTest::keyClick(dialog.Vstup, Qt::Key_Escape); }));
    EXPECT_EQ(dialog.Vstup->text(), QString());
}

TEST_F(InputDialog, TheCloseButtonCancelsKeepingTheText)
{
    EXPECT_TRUE(Show("first", [&] { dialog.Ok->click(); }));
    EXPECT_FALSE(Show("typed", [&] { dialog.close(); }));  // also resets confirmed from the last showing
    EXPECT_EQ(dialog.Vstup->text(), QStringLiteral("typed"));
}

// Names need not be UTF-8: an offered text left alone keeps its bytes.
TEST_F(InputDialog, TheReportKeepsTheBytesOfAnUntouchedOfferedText)
{
    WindowReport report(nullptr, [](const QString &) {}, dialog);
    std::string text = "/tmp/bad\xff name";
    WhenShown(&dialog, [&] { QTest::keyClick(dialog.Vstup, Qt::Key_Return); });
    ASSERT_TRUE(report.Ask("Label ", "Caption", text));
    EXPECT_EQ(text, "/tmp/bad\xff name");
    EXPECT_EQ(dialog.Textik->text(), QStringLiteral("Label "));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Caption"));
    WhenShown(&dialog, [&] {
        QTest::keyClick(dialog.Vstup, Qt::Key_End);
        dialog.Vstup->insert(QStringLiteral("č"));
        QTest::keyClick(dialog.Vstup, Qt::Key_Return);
    });
    ASSERT_TRUE(report.Ask("Label ", "Caption", text));
    EXPECT_EQ(text, "/tmp/bad\xef\xbf\xbd name\xc4\x8d");
}

// A name that steers its text (here a right-to-left override) reads in the
// message box and the dialog's label as the characters it holds; the edit
// still holds the offered bytes.
TEST_F(InputDialog, NamesInTheReportsTextsShowTheirInvisibleCharacters)
{
    WindowReport report(nullptr, [](const QString &) {}, dialog);
    const std::string name = "/tmp/\u202Etxt.exe";
    QString shown;
    WhenModalShown([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        ASSERT_NE(box, nullptr);
        shown = box->text();
        box->accept();
    });
    report.Message("Nebolo možné zmazať súbor " + name, "Chyba mazania");
    EXPECT_EQ(shown, QStringLiteral("Nebolo možné zmazať súbor /tmp/<U+202E>txt.exe"));

    std::string text = name;
    WhenShown(&dialog, [&] { QTest::keyClick(dialog.Vstup, Qt::Key_Return); });
    ASSERT_TRUE(report.Ask("Cieľ pre " + name, "Caption", text));
    EXPECT_EQ(dialog.Textik->text(), QStringLiteral("Cieľ pre /tmp/<U+202E>txt.exe"));
    EXPECT_EQ(dialog.Vstup->text(), QString::fromUtf8(name));
    EXPECT_EQ(text, name);
}

struct AttributeDialog : ::testing::Test {
    TFmAttr dialog;
    void Click(QCheckBox *box) { QTest::mouseClick(box, Qt::LeftButton); }
};

TEST_F(AttributeDialog, AGrayedBoxCyclesThroughThreeStatesOnlyWhenTheTargetsDiffered)
{
    AttributeBoxes boxes;
    boxes[0] = {BoxState::Ticked, false};
    boxes[1] = {BoxState::Empty, false};
    boxes[2] = {BoxState::Grayed, true};   // the targets differ
    boxes[3] = {BoxState::Grayed, false};  // no target at all
    dialog.Open(boxes);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.States(), (std::array<BoxState, 4>{BoxState::Ticked, BoxState::Empty, BoxState::Grayed,
                                                         BoxState::Grayed}));
    std::vector<Qt::CheckState> hidden;
    for (int i = 0; i < 3; ++i) {
        Click(dialog.Hidden);
        hidden.push_back(dialog.Hidden->checkState());
    }
    EXPECT_EQ(hidden, (std::vector<Qt::CheckState>{Qt::Checked, Qt::Unchecked, Qt::PartiallyChecked}));
    std::vector<Qt::CheckState> system;
    for (int i = 0; i < 3; ++i) {
        Click(dialog.System);
        system.push_back(dialog.System->checkState());
    }
    EXPECT_EQ(system, (std::vector<Qt::CheckState>{Qt::Checked, Qt::Unchecked, Qt::Checked}));
    Click(dialog.Archiv);
    Click(dialog.Archiv);
    EXPECT_EQ(dialog.Archiv->checkState(), Qt::Checked);
}

TEST_F(AttributeDialog, OkAppliesTheStatesAndCancelOrCloseApplyNothing)
{
    int applied = 0;
    std::array<BoxState, 4> seen{};
    dialog.apply = [&](const std::array<BoxState, 4> &states) {
        ++applied;
        seen = states;
    };
    AttributeBoxes boxes;
    dialog.Open(boxes);
    Click(dialog.Readonly);
    dialog.Button1->click();
    EXPECT_FALSE(dialog.isVisible());
    dialog.Open(boxes);
    dialog.close();
    EXPECT_EQ(applied, 0);
    dialog.Open(boxes);
    Click(dialog.Readonly);
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(seen[1], BoxState::Ticked);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Zmena atribútov"));
    EXPECT_EQ(dialog.size(), QSize(218, 159));
}

std::string Lines(const std::vector<std::string> &lines)
{
    std::string joined;
    for (const std::string &line : lines)
        joined += line + "\n";
    return joined;
}

// Each text on one line, whole, in the windows' font at the window's size:
// the attribute dialog's label runs from (15, 15) to the right edge.
TEST(DialogTexts, ShowWholeOnTheirLinesAtTheWindowsSize)
{
    TFmAttr attributes;
    TFmDialog input;
    EXPECT_EQ(attributes.Label1->pos(), QPoint(15, 15));
    EXPECT_FALSE(attributes.Label1->wordWrap());
    for (QDialog *dialog : std::initializer_list<QDialog *>{&attributes, &input}) {
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        EXPECT_EQ(QFontInfo(dialog->font()).family().toStdString(), "Liberation Sans");
        EXPECT_EQ(QFontInfo(dialog->font()).pixelSize(), 11);
        const std::vector<std::string> faults = TextsThatDoNotFit(*dialog);
        EXPECT_TRUE(faults.empty()) << dialog->windowTitle().toStdString() << ":\n" << Lines(faults);
        dialog->hide();
    }
}

// The measuring sees a text longer than its label, a wrapped one, a button
// too narrow for its caption and a label that runs past its window's edge.
TEST(DialogTexts, MeasuringFindsEachWayATextIsCut)
{
    QWidget window;
    window.setFixedSize(218, 159);
    QFont wide(QStringLiteral("DejaVu Sans"));
    wide.setPixelSize(11);
    window.setFont(wide);
    auto *fits = new QLabel(QStringLiteral("Ok"), &window);
    fits->setGeometry(10, 10, 40, 16);
    EXPECT_TRUE(TextsThatDoNotFit(window).empty()) << Lines(TextsThatDoNotFit(window));

    auto *cut = new QLabel(QStringLiteral("Nastavujú sa atribúty pre zvolené súbory"), &window);
    cut->setGeometry(5, 30, 200, 16);
    auto *wrapped = new QLabel(QStringLiteral("Nastavujú sa atribúty pre zvolené súbory"), &window);
    wrapped->setGeometry(5, 50, 200, 34);
    wrapped->setWordWrap(true);
    auto *button = new QCheckBox(QStringLiteral("&Read Only"), &window);
    button->setGeometry(30, 90, 50, 17);
    auto *outside = new QLabel(QStringLiteral("Ok"), &window);
    outside->setGeometry(200, 120, 40, 16);
    const std::string faults = Lines(TextsThatDoNotFit(window));
    EXPECT_NE(faults.find("cut at the right"), std::string::npos) << faults;
    EXPECT_NE(faults.find("wraps"), std::string::npos) << faults;
    EXPECT_NE(faults.find("\"Read Only\": cut"), std::string::npos) << faults;
    EXPECT_NE(faults.find("right edge"), std::string::npos) << faults;
    EXPECT_EQ(std::count(faults.begin(), faults.end(), '\n'), 4) << faults;
}

// Nothing shows for a short operation; a long one shows its window, keeps
// the event loop turning (a timer of the program fires) and stops on Cancel.
TEST(ProgressWindowTest, ShowsAfterHalfASecondKeepsEventsGoingAndCancels)
{
    ProgressWindow window(nullptr);
    int ticks = 0;
    QTimer painter;
    QObject::connect(&painter, &QTimer::timeout, [&] { ++ticks; });
    painter.start(5);
    ProgressState state{"/tmp/some file", 1, 10, 100, 1000};
    QElapsedTimer running;
    running.start();
    while (running.elapsed() < 300)
        window.Update(state);
    EXPECT_FALSE(window.isVisible());
    EXPECT_GT(ticks, 3);
    while (running.elapsed() < 700)
        window.Update(state);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.pathLabel->text(), QStringLiteral("/tmp/some file"));
    EXPECT_EQ(window.filesLabel->text(), QStringLiteral("Súbory: 1 z 10"));
    EXPECT_TRUE(window.bytesLabel->isVisibleTo(&window));
    // A move counts objects, without bytes; its bar goes by the objects.
    ProgressState move{"/tmp/a directory", 3, 4, 0, 0, Counted::Objects};
    QTest::qWait(60);
    window.Update(move);
    EXPECT_EQ(window.filesLabel->text(), QStringLiteral("Objekty: 3 z 4"));
    EXPECT_FALSE(window.bytesLabel->isVisibleTo(&window));
    EXPECT_EQ(window.bar->value(), 750);
    EXPECT_FALSE(window.CancelRequested());
    QTimer::singleShot(0, window.cancelButton, &QPushButton::click);
    while (!window.CancelRequested() && running.elapsed() < 5000)
        window.Update(state);
    EXPECT_TRUE(window.CancelRequested());
}

}  // namespace
