// The main window's size on a screen too small for it (run at twice the
// pixel density, where the virtual display has half the logical pixels).
#include "app/forma.h"
#include "app/mainactions.h"
#include "tests/support/app_fixture.h"

#include <QAction>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The whole window, frame included, lies on the available area, and the
// client keeps the proportions of the size asked for.
void ExpectFittedInProportion(QSize asked)
{
    TForma &form = MainWindow();
    const QRect available = form.screen()->availableGeometry();
    EXPECT_TRUE(available.contains(form.frameGeometry()))
        << form.frameGeometry().x() << "," << form.frameGeometry().y() << " " << form.frameGeometry().width() << "x"
        << form.frameGeometry().height() << " on " << available.width() << "x" << available.height();
    EXPECT_LT(form.ClientWidth(), asked.width());
    EXPECT_NEAR(double(form.ClientWidth()) / form.ClientHeight(), double(asked.width()) / asked.height(), 0.01);
    // Centred, to the pixel the halving rounds to.
    EXPECT_NEAR(form.frameGeometry().center().x(), available.center().x(), 1);
    EXPECT_NEAR(form.frameGeometry().center().y(), available.center().y(), 1);
}

TEST(HighDensityScreenWindow, TheMainWindowOpensAndIsSetNoLargerThanTheScreen)
{
    StartFreshApplication();
    if (MainWindow().screen()->availableGeometry().height() >= 768)
        GTEST_SKIP() << "the screen has room for the start size (the ctest view3d_density2 halves it)";
    ExpectFittedInProportion({1024, 768});

    const std::pair<QAction *MainActions::*, QSize> sizes[] = {
        {&MainActions::size1600x1200Action, {1600, 1200}},
        {&MainActions::size1920x1050Action, {1920, 1050}},
        {&MainActions::size1024x768Action, {1024, 768}},
    };
    for (const auto &[action, size] : sizes) {
        (MainWindow().Actions().*action)->trigger();
        QTest::qWait(300);  // until the display server has resized the window
        ExpectFittedInProportion(size);
    }
}

}  // namespace
