// How the menus look to a Slovak user: radio items as radio items of one
// exclusive group, keypad keys as the captions write them, and Qt's own
// buttons in Slovak.
#include "app/forma.h"
#include "tests/support/app_fixture.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleOptionMenuItem>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The check indicator the menu draws for an item.
QStyleOptionMenuItem::CheckType CheckTypeOf(QAction *action)
{
    struct Probe : QMenu {
        QStyleOptionMenuItem Option(QAction *a)
        {
            QStyleOptionMenuItem option;
            initStyleOption(&option, a);
            return option;
        }
    } probe;
    probe.addAction(action);
    return probe.Option(action).checkType;
}

TEST(Menus, RadioItemsFormExclusiveGroupsAndShowAsRadioItems)
{
    StartFreshApplication();
    const MainActions &a = MainWindow().Actions();
    const std::vector<std::vector<QAction *>> groups = {
        {a.firstViewAction, a.secondViewAction},
        {a.matrixLayoutAction, a.planetaryLayoutAction},
        {a.sortByNameAction, a.sortByExtensionAction, a.sortByTimeAction, a.sortBySizeAction},
        {a.edgesAction, a.facesAction},
        {a.nearestFilterAction, a.linearFilterAction},
        {a.flatShadingAction, a.smoothShadingAction},
    };
    for (const auto &group : groups) {
        QActionGroup *shared = group.front()->actionGroup();
        ASSERT_NE(shared, nullptr) << group.front()->objectName().toStdString();
        EXPECT_TRUE(shared->isExclusive());
        int checked = 0;
        for (QAction *action : group) {
            EXPECT_EQ(action->actionGroup(), shared) << action->objectName().toStdString();
            EXPECT_EQ(CheckTypeOf(action), QStyleOptionMenuItem::Exclusive) << action->objectName().toStdString();
            checked += action->isChecked();
        }
        EXPECT_EQ(checked, 1);
    }
    EXPECT_EQ(CheckTypeOf(a.autoMoveAction), QStyleOptionMenuItem::NonExclusive);

    // a click on the checked item leaves it checked, one on another moves the mark
    a.smoothShadingAction->trigger();
    EXPECT_TRUE(a.smoothShadingAction->isChecked());
    EXPECT_FALSE(a.flatShadingAction->isChecked());
    a.flatShadingAction->trigger();
    EXPECT_TRUE(a.flatShadingAction->isChecked());
    EXPECT_FALSE(a.smoothShadingAction->isChecked());
    StopApplication();
}

TEST(Menus, KeypadKeysShowAsTheCaptionsWriteThem)
{
    StartFreshApplication();
    const MainActions &a = MainWindow().Actions();
    for (QAction *action : {a.markGroupAction, a.unmarkGroupAction, a.invertGroupAction}) {
        EXPECT_TRUE(action->text().contains(QStringLiteral("NUM ")));
        EXPECT_TRUE(action->shortcut().isEmpty());  // so the menu adds no "Num++" of its own
    }
    StopApplication();
}

TEST(Menus, StandardButtonsReadInSlovak)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Potvrdenie"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Áno"));
    EXPECT_EQ(box.button(QMessageBox::No)->text().remove(QLatin1Char('&')), QStringLiteral("Nie"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Zrušiť"));
    EXPECT_EQ(box.button(QMessageBox::Ok)->text().remove(QLatin1Char('&')), QStringLiteral("OK"));
}

}  // namespace
