// The frame the program draws for a dialog that asks the window system for
// none: the title shown whole where the strip has room, the close button
// closing the dialog as its close does, the inside left to the dialog's own
// controls; and, under X, no drawn frame, as the window manager frames the
// dialogs.
#include "platform/dialogframe.h"
#include "platform/drawnframe.h"

#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A frameless dialog of the given width with a button inside and the
// program's frame.
struct FramedDialog {
    explicit FramedDialog(const QString &title, int width = 300)
    {
        dialog.setWindowTitle(title);
        dialog.setFixedSize(width, 120);
        button = new QPushButton(QStringLiteral("Ok"), &dialog);
        button->setGeometry(40, 60, 75, 25);
        frame = new DrawnFrame(dialog);
    }

    QDialog dialog{nullptr, Qt::Dialog | Qt::FramelessWindowHint};
    QPushButton *button = nullptr;
    DrawnFrame *frame = nullptr;
};

TEST(DrawnFrame, ShowsTheWholeTitleWhereTheWindowIsAsWideAsItNeeds)
{
    for (const QString &title : {QStringLiteral("Chyba vytvorenia"), QStringLiteral("Change attributes"),
                                QStringLiteral("Výber"), QStringLiteral("Potvrdenie ukončenia")}) {
        FramedDialog framed(title);
        const int needed = framed.frame->WidthForTitle(title);
        framed.dialog.setFixedWidth(needed);
        EXPECT_EQ(framed.frame->ShownTitle(), title) << needed;
        framed.dialog.setFixedWidth(needed - 1);
        EXPECT_NE(framed.frame->ShownTitle(), title) << needed - 1;
        EXPECT_TRUE(framed.frame->ShownTitle().endsWith(QChar(0x2026))) << framed.frame->ShownTitle().toStdString();
        framed.dialog.setWindowTitle(title + title);  // the strip follows the title
        EXPECT_NE(framed.frame->ShownTitle(), title);
    }
}

TEST(DrawnFrame, LiesOverTheEdgesOnlyAndFollowsTheWindowsSize)
{
    FramedDialog framed(QStringLiteral("Výber"));
    const QMargins margins = framed.frame->Margins();
    EXPECT_EQ(margins.left(), margins.right());
    EXPECT_EQ(margins.left(), margins.bottom());
    EXPECT_GT(margins.top(), framed.dialog.fontMetrics().height()) << "the strip has room for the title";
    framed.dialog.show();
    framed.dialog.setFixedSize(320, 200);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&framed.dialog));
    EXPECT_EQ(framed.frame->geometry(), framed.dialog.rect());
    EXPECT_EQ(framed.frame->Strip().width(), 320 - margins.left() - margins.right());
    EXPECT_TRUE(framed.frame->Strip().contains(framed.frame->CloseButton()));
    // What lies at a point: the frame on the strip and the edges, the
    // dialog's own controls inside.
    const struct {
        QPoint at;
        QWidget *found;
    } cases[] = {
        {framed.frame->CloseButton().center(), framed.frame},
        {framed.frame->Strip().center(), framed.frame},
        {{0, 100}, framed.frame},
        {{319, 100}, framed.frame},
        {{160, 199}, framed.frame},
        {framed.button->geometry().center(), framed.button},
        {{160, margins.top() + 10}, nullptr},
    };
    for (const auto &[at, found] : cases)
        EXPECT_EQ(framed.dialog.childAt(at), found) << at.x() << "," << at.y();
}

TEST(DrawnFrame, TheCloseButtonClosesTheDialogAsItsCloseDoes)
{
    FramedDialog framed(QStringLiteral("Výber"));
    framed.dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&framed.dialog));
    const QPoint button = framed.frame->CloseButton().center();
    // Let go off the button, a press closes nothing.
    QTest::mousePress(framed.frame, Qt::LeftButton, {}, button);
    QTest::mouseRelease(framed.frame, Qt::LeftButton, {}, framed.frame->Strip().center());
    EXPECT_TRUE(framed.dialog.isVisible());
    // A right click closes nothing either.
    QTest::mouseClick(framed.frame, Qt::RightButton, {}, button);
    EXPECT_TRUE(framed.dialog.isVisible());
    framed.dialog.setResult(QDialog::Accepted);
    QTest::mouseClick(framed.frame, Qt::LeftButton, {}, button);
    EXPECT_FALSE(framed.dialog.isVisible());
    EXPECT_EQ(framed.dialog.result(), QDialog::Rejected);
}

// Under X the window manager frames the dialogs by their flags: the window
// keeps its flags and size, and gets no frame of the program's.
TEST(DialogFrame, UnderXTheWindowManagerFramesTheDialogs)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "runs under X";
    EXPECT_FALSE(ToolkitDrawsTitleBars());
    QDialog dialog(nullptr, DialogWindowFlags);
    dialog.setFixedSize(183, 109);
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_EQ(DrawFrameWhereNeeded(dialog), nullptr);
    EXPECT_EQ(dialog.windowFlags(), flags);
    EXPECT_EQ(dialog.size(), QSize(183, 109));
    EXPECT_TRUE(dialog.findChildren<DrawnFrame *>().isEmpty());
}

}  // namespace
