// The selection dialog's texts show whole, each on its line, in the
// windows' font at the dialog's size.
#include "panel/selectiondialog.h"
#include "tests/support/app_fixture.h"
#include "tests/support/text_room.h"

#include <QFontInfo>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(SelectionDialogTexts, ShowWholeAtTheDialogsSize)
{
    StartApplication();
    TfmVyber &dialog = SelectionDialog();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.size(), QSize(183, 109));
    EXPECT_EQ(dialog.Label1()->pos(), QPoint(10, 15));
    EXPECT_EQ(dialog.Label1()->text(), QStringLiteral("Vyberte si príponu na zobrazenie"));
    EXPECT_EQ(QFontInfo(dialog.font()).family().toStdString(), "Liberation Sans");
    for (const std::string &fault : TextsThatDoNotFit(dialog))
        ADD_FAILURE() << fault;
    dialog.reject();
}

}  // namespace
