// The status bar's panels have room for their texts: the clock's longest
// time, the frame rate up to "1000 fps", the whole summary of a directory; they and the toolbars have
// names for assistive technology.
#include "app/forma.h"
#include "tests/support/app_fixture.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

bool Fits(const QLabel &panel, const QString &text)
{
    return panel.fontMetrics().horizontalAdvance(text) <= panel.contentsRect().width();
}

// Run in a locale of twelve hours (the ctest app_twelve_hour_clock), the
// clock panel has room for the longest time of the day.
TEST(TwelveHourClock, TheClockPanelHoldsTheLongestTime)
{
    if (!QLocale::system().timeFormat(QLocale::LongFormat).contains(QStringLiteral("ap"), Qt::CaseInsensitive))
        GTEST_SKIP() << "the locale has no twelve-hour clock";
    StartFreshApplication();
    const QLabel &clock = MainWindow().StatusPanel(StatusPart::Clock);
    EXPECT_TRUE(Fits(clock, QStringLiteral("12:58:58 PM"))) << clock.width();
    EXPECT_TRUE(Fits(clock, QStringLiteral("10:58:58 AM"))) << clock.width();
    StopApplication();
}

TEST(StatusBar, PanelsHoldTheirWholeTexts)
{
    StartFreshApplication();
    const QLabel &fps = MainWindow().StatusPanel(StatusPart::FrameRate), &summary = MainWindow().StatusPanel(StatusPart::Selection);
    EXPECT_GE(fps.width(), 45);
    EXPECT_TRUE(Fits(fps, QStringLiteral("1000 fps")));
    EXPECT_EQ(MainWindow().StatusPanel(StatusPart::SceneSize).width(), 55);
    EXPECT_EQ(MainWindow().StatusPanel(StatusPart::Clock).width(), 55);
    const QString ordinary = QStringLiteral("2401 kB z 5246718 kB v 3 z 12 označených položiek (4 adr, 8 súb)");
    for (auto [width, height] : {std::pair{1024, 768}, {640, 480}, {1600, 1200}}) {
        MainWindow().SetClientSize(width, height);
        QCoreApplication::processEvents();
        const int x = summary.geometry().left();
        EXPECT_EQ(summary.width(), std::max(300, MainWindow().ClientWidth() - x)) << width;  // the rest of the bar
        EXPECT_TRUE(Fits(summary, ordinary)) << width;
    }
    MainWindow().SetClientSize(100, 100);  // the window's smallest size still leaves panel 3 its 300 pixels
    QCoreApplication::processEvents();
    EXPECT_GE(summary.width(), 300);
    StopApplication();
}

// Assistive technology names every panel and both toolbars, and reads a
// panel's text as its description.
TEST(StatusBar, PanelsAndToolbarsHaveAccessibleNames)
{
    StartFreshApplication();
    const QString names[4] = {QStringLiteral("Rozmery scény"), QStringLiteral("Čas"), QStringLiteral("Snímky za sekundu"),
                              QStringLiteral("Označené položky")};
    for (int i = 0; i < 4; ++i) {
        QAccessibleInterface *panel = QAccessible::queryAccessibleInterface(const_cast<QLabel *>(&MainWindow().StatusPanel(StatusPart(i))));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->text(QAccessible::Name), names[i]);
        EXPECT_EQ(panel->text(QAccessible::Description), MainWindow().StatusPanel(StatusPart(i)).text()) << i;
    }
    EXPECT_FALSE(MainWindow().StatusPanel(StatusPart::Clock).text().isEmpty()) << "the clock shows";
    QStringList toolbars;
    for (QToolBar *bar : MainWindow().findChildren<QToolBar *>())
        toolbars << QAccessible::queryAccessibleInterface(bar)->text(QAccessible::Name);
    toolbars.sort();
    EXPECT_EQ(toolbars, (QStringList{QStringLiteral("Nástroje zobrazenia"), QStringLiteral("Príkazy a pohyb")}));
    StopApplication();
}

}  // namespace
