// "Vlastnosti" on Alt+Return, the desktop's key for it, which no other
// command holds: the window of the current object or of the marked ones,
// never of "..".
#include "app/forma.h"
#include "fileops/propertieswindow.h"
#include "tests/support/app_fixture.h"
#include "tests/support/scene_driver.h"
#include "tests/support/tree_support.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

PropertiesWindow *ShownProperties()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *properties = dynamic_cast<PropertiesWindow *>(window); properties && properties->isVisible())
            return properties;
    return nullptr;
}

TEST(OpeningCommands, AltReturnShowsThePropertiesOfTheObjectsActedOn)
{
    StartFreshApplication();
    const QKeySequence key(Qt::AltModifier | Qt::Key_Return);
    EXPECT_EQ(MainWindow().Actions().propertiesAction->shortcut(), key);
    EXPECT_EQ(MainWindow().Actions().propertiesAction->text(), QStringLiteral("&Vlastnosti"));
    int holders = 0;
    for (QAction *action : MainWindow().findChildren<QAction *>())
        holders += action->shortcut() == key;
    EXPECT_EQ(holders, 1);

    ScratchDir dir;
    WriteFile(dir.Path() + "report.txt", "words\n");
    WriteFile(dir.Path() + "other.txt", "more\n");
    OpenInCurrentView(dir.Path());
    Nav().SelectEntry(0);  // ".."
    ASSERT_EQ(CurrentName(), "..");
    EXPECT_FALSE(MainWindow().Actions().propertiesAction->isEnabled());

    Nav().SelectEntry(IndexOfName("report.txt"));
    TypeKey(Qt::Key_Return, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return ShownProperties() != nullptr; }, 5000));
    EXPECT_EQ(ShownProperties()->Field("name").text(), QStringLiteral("report.txt"));

    for (const char *name : {"report.txt", "other.txt"}) {
        Nav().SelectEntry(IndexOfName(name));
        Nav().ToggleMark();
    }
    MainWindow().Actions().propertiesAction->trigger();
    ASSERT_TRUE(QTest::qWaitFor([] { return ShownProperties() != nullptr; }, 5000));
    EXPECT_EQ(ShownProperties()->Field("name").text(), QStringLiteral("2 objektov"));
    StopApplication();
}

}  // namespace
