// The help window's texts show whole, each on its line, in the windows'
// font at the window's size.
#include "app/aboutbox.h"
#include "app/forma.h"
#include "tests/support/app_fixture.h"
#include "tests/support/text_room.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(HelpWindowTexts, ShowWholeAtTheWindowsSize)
{
    StartApplication();
    THelpDialog help(&MainWindow());
    help.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    EXPECT_EQ(help.size(), QSize(368, 163));
    EXPECT_EQ(QFontInfo(help.font()).family().toStdString(), "Liberation Sans");
    const QGroupBox *group = help.findChild<QGroupBox *>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->findChildren<QLabel *>().size(), 4);
    for (const QLabel *label : group->findChildren<QLabel *>())
        EXPECT_EQ(label->x(), 3) << label->text().toStdString();
    for (const std::string &fault : TextsThatDoNotFit(help))
        ADD_FAILURE() << fault;
}

}  // namespace
