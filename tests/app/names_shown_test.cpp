// A name with bidirectional controls or other invisible characters shows
// them as visible marks wherever it is shown as text.
#include "app/forma.h"
#include "app/maincommands.h"
#include "panel/filegrid.h"
#include "panel/fmmanazer.h"
#include "tests/support/app_fixture.h"
#include "tests/support/scene_driver.h"

#include <QAction>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

TEST(NamesShown, BidirectionalControlsShowAsMarksInEveryPlace)
{
    StartFreshApplication();
    ScratchDir dir;
    const std::string tricky = "\u202Eevil\u200B.txt";
    std::string inner = dir.AddDir(tricky);
    const int logFrom = LogLineCount();
    OpenInCurrentView(inner);
    const QString marks = QStringLiteral("<U+202E>evil<U+200B>.txt");
    const QString shownPlaces[] = {
        MainWindow().PathPanel().text(),
        MainWindow().Actions().firstViewButton->toolTip(),
        FilePanel().Panel1->text(),
        LogTexts(logFrom).join(QLatin1Char('\n')),
    };
    for (const QString &shown : shownPlaces) {
        EXPECT_TRUE(shown.contains(marks)) << shown.toStdString();
        EXPECT_FALSE(shown.contains(QChar(0x202E))) << shown.toStdString();
    }
    OpenInCurrentView(dir.Path());
    MainWindow().Commands().ToggleFilePanel();
    int row = IndexOfName(tricky);
    ASSERT_GE(row, 0);
    EXPECT_EQ(FilePanel().Grid->model()->index(row, 0).data().toString(), QLatin1Char('[') + marks + QLatin1Char(']'));
    StopApplication();
}

}  // namespace
