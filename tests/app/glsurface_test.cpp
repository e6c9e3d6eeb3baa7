// The scene window's key, mouse and wheel events reach the main window's
// handlers with the key numbers and client coordinates they expect.
#include "app/forma.h"
#include "app/maincommands.h"
#include "panel/fmmanazer.h"
#include "tests/support/app_fixture.h"
#include "tests/support/scene_driver.h"
#include "view3d/glsurface.h"
#include "view3d/keymap.h"

#include <QLabel>
#include <QRegularExpression>
#include <QToolBar>
#include <QWheelEvent>
#include <GL/gl.h>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class SceneWindowEvents : public ::testing::Test {
protected:
    void SetUp() override
    {
        StartApplication();
        if (Nav().Depth() > 0)
            MainWindow().Commands().ShowDriveLevel();
        View().Input().ForgetHeldKeys();
        // The camera flies back to the drive after what other tests did and
        // comes to rest there.
        std::optional<QPoint> before;
        ASSERT_TRUE(QTest::qWaitFor(
            [this, &before] {
                drive = PointOnObject(1);
                const bool resting = drive && before && (*drive - *before).manhattanLength() <= 2;
                before = drive;
                return resting;
            },
            10000));
    }

    void TearDown() override
    {
        // A drag lasts until the pointer moves without the button, as a
        // user's hand does after letting go.
        QTest::mouseMove(Scene(), QPoint(500, 300));
        View().Input().ForgetHeldKeys();
        if (Nav().Depth() > 0)
            MainWindow().Commands().ShowDriveLevel();
    }

    static GlSurface *Scene() { return View().Surface(); }

    // A point of the scene window on the object with this pick identifier,
    // found in a picking pass drawn like the click's own.
    static std::optional<QPoint> PointOnObject(int id)
    {
        EXPECT_TRUE(View().MakeGlCurrent());
        View().DrawScene(PassKind::Picking);
        View().DrawScene(PassKind::Picking);
        const int width = Scene()->width(), height = Scene()->height();
        std::vector<unsigned char> pixels(size_t(width * height * 4));
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        long sumX = 0, sumY = 0, count = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const unsigned char *p = &pixels[size_t((y * width + x) * 4)];
                if (p[0] + 256 * p[1] + 65536 * p[2] == id)
                    sumX += x, sumY += y, ++count;
            }
        }
        if (count < 20)
            return std::nullopt;
        return QPoint(int(sumX / count), height - 1 - int(sumY / count));  // rows counted from the top
    }

    std::optional<QPoint> drive;  // a point on the drive, the object with identifier 1

    static int Count(const QStringList &lines, const QString &prefix)
    {
        return int(lines.filter(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(prefix))).size());
    }

    static void Wheel(int angle)
    {
        const QPointF point(30, 30);
        QWheelEvent event(point, Scene()->mapToGlobal(point), QPoint(), QPoint(0, angle), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(Scene(), &event);
    }
};

TEST_F(SceneWindowEvents, MousePositionsCountFromTheTopOfTheClientArea)
{
    const int from = LogLineCount();
    QTest::mousePress(Scene(), Qt::LeftButton, {}, QPoint(10, 20));
    EXPECT_EQ(View().State().pointer.mouseX, 10);
    EXPECT_EQ(View().State().pointer.mouseY, 20 + MainWindow().SceneTop());
    EXPECT_TRUE(LogTexts(from).contains(QStringLiteral("Mouse down, X = 10, Y = 60")));
    QTest::mouseRelease(Scene(), Qt::LeftButton, {}, QPoint(10, 20));
}

TEST_F(SceneWindowEvents, AClickPicksTheObjectUnderThePointer)
{
    int from = LogLineCount();
    QTest::mouseClick(Scene(), Qt::LeftButton, {}, *drive);
    EXPECT_EQ(LogTexts(from).filter(QStringLiteral("Id picked = ")), QStringList{QStringLiteral("Id picked = 1")});
    EXPECT_EQ(View().State().pointer.pickedIndex, 0);

    from = LogLineCount();
    QTest::mouseClick(Scene(), Qt::LeftButton, {}, QPoint(3, 3));  // the sky
    EXPECT_EQ(LogTexts(from).filter(QStringLiteral("Id picked = ")), QStringList{QStringLiteral("Id picked = 0")});
    EXPECT_EQ(View().State().pointer.pickedIndex, -1);
}

TEST_F(SceneWindowEvents, ADragTurnsTheCameraAndIsNoClick)
{
    const int from = LogLineCount();
    QTest::mousePress(Scene(), Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(Scene(), QPoint(130, 100));
    QTest::mouseMove(Scene(), QPoint(160, 100));
    QTest::mouseRelease(Scene(), Qt::LeftButton, {}, QPoint(160, 100));
    EXPECT_EQ(Count(LogTexts(from), QStringLiteral("Id picked = ")), 0);
    // A small wobble is still a click.
    QTest::mousePress(Scene(), Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(Scene(), QPoint(101, 101));
    QTest::mouseRelease(Scene(), Qt::LeftButton, {}, QPoint(101, 101));
    EXPECT_EQ(Count(LogTexts(from), QStringLiteral("Id picked = ")), 1);
}

TEST_F(SceneWindowEvents, ADoubleClickOnADriveEntersItAfterOnePick)
{
    const int from = LogLineCount();
    QTest::mouseDClick(Scene(), Qt::LeftButton, {}, *drive);
    EXPECT_EQ(Count(LogTexts(from), QStringLiteral("Id picked = ")), 1);
    EXPECT_EQ(Nav().Depth(), 1);
    QTest::keyClick(Scene(), Qt::Key_Backspace);
    EXPECT_EQ(Nav().Depth(), 0);
}

TEST_F(SceneWindowEvents, TheWheelMovesOneStepPerNotch)
{
    const int from = LogLineCount();
    Wheel(240);
    EXPECT_EQ(Count(LogTexts(from), QStringLiteral("Wheel up...")), 2);
    Wheel(-60);
    EXPECT_EQ(Count(LogTexts(from), QStringLiteral("Wheel down...")), 0);
    Wheel(-60);
    EXPECT_EQ(Count(LogTexts(from), QStringLiteral("Wheel down...")), 1);
}

TEST_F(SceneWindowEvents, KeysMoveTheSelectionByTheirNumbers)
{
    ScratchDir dir;
    for (const char *name : {"alpha.txt", "beta.txt", "gamma.txt"})
        dir.AddFile(name);
    OpenInCurrentView(dir.Path());
    ASSERT_EQ(Nav().Listing().count, 4);
    ASSERT_EQ(Nav().CurrentIndex(), 0);
    QTest::keyClick(Scene(), Qt::Key_Right);
    EXPECT_EQ(Nav().CurrentIndex(), 1);
    QTest::keyClick(Scene(), Qt::Key_G);
    EXPECT_EQ(Nav().Listing().items[size_t(Nav().CurrentIndex())]->name, "gamma.txt");
    QTest::keyClick(Scene(), Qt::Key_Left, Qt::ControlModifier);  // left to the camera
    EXPECT_EQ(Nav().Listing().items[size_t(Nav().CurrentIndex())]->name, "gamma.txt");
    QTest::keyClick(Scene(), Qt::Key_Left);
    EXPECT_EQ(Nav().Listing().items[size_t(Nav().CurrentIndex())]->name, "beta.txt");
}

TEST_F(SceneWindowEvents, HeldKeysIgnoreAutoRepeatAndAreForgottenWhenTheApplicationLosesTheKeyboard)
{
    QTest::keyPress(Scene(), Qt::Key_PageUp);
    EXPECT_TRUE(View().State().heldKeys.KeyHeld(VK_PRIOR));
    QKeyEvent repeatedRelease(QEvent::KeyRelease, Qt::Key_PageUp, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(Scene(), &repeatedRelease);
    EXPECT_TRUE(View().State().heldKeys.KeyHeld(VK_PRIOR));
    QTest::keyRelease(Scene(), Qt::Key_PageUp);
    EXPECT_FALSE(View().State().heldKeys.KeyHeld(VK_PRIOR));

    QTest::keyPress(Scene(), Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_TRUE(View().State().heldKeys.KeyHeld(VK_ADD));
    ASSERT_TRUE(DeactivateApplication());
    EXPECT_FALSE(View().State().heldKeys.KeyHeld(VK_ADD));
    EXPECT_FALSE(View().State().heldKeys.AnyKeyHeld());
    ASSERT_TRUE(ReactivateApplication());
}

TEST_F(SceneWindowEvents, CtrlIsHeldFromItsOwnPressOrAsOtherEventsReportIt)
{
    QTest::keyPress(Scene(), Qt::Key_Control);
    EXPECT_TRUE(View().State().heldKeys.CtrlHeld());
    QTest::keyRelease(Scene(), Qt::Key_Control, Qt::ControlModifier);  // reports the state before it
    EXPECT_FALSE(View().State().heldKeys.CtrlHeld());

    QTest::keyPress(Scene(), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_TRUE(View().State().heldKeys.CtrlHeld());
    QTest::keyRelease(Scene(), Qt::Key_PageDown, Qt::ControlModifier);
    QTest::mouseMove(Scene(), QPoint(50, 50));  // no modifier any more
    EXPECT_FALSE(View().State().heldKeys.CtrlHeld());
}

} // namespace
