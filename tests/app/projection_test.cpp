// The viewport and the projection, read back from OpenGL.
#include "app/forma.h"
#include "app/maincommands.h"
#include "tests/support/app_fixture.h"
#include "tests/support/scene_driver.h"
#include "view3d/glsurface.h"

#include <QLabel>
#include <QListView>
#include <QToolBar>
#include <GL/gl.h>
#include <cmath>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Viewport {
    GLint x, y, width, height;
    bool operator==(const Viewport &) const = default;
};

Viewport GlViewport()
{
    Viewport v{};
    glGetIntegerv(GL_VIEWPORT, &v.x);
    return v;
}

// The projection's x and y scale factors, 1 / tan(22.5°) over the aspect
// and 1 / tan(22.5°), all of its elements finite.
std::pair<double, double> ProjectionScales()
{
    GLdouble m[16];
    glGetDoublev(GL_PROJECTION_MATRIX, m);
    for (GLdouble value : m)
        EXPECT_TRUE(std::isfinite(value));
    return {m[0], m[5]};
}

const double FocalScale = 1.0 / std::tan(22.5 * M_PI / 180.0);

class Projection : public ::testing::Test {
protected:
    void SetUp() override
    {
        StartApplication();
        ASSERT_TRUE(View().MakeGlCurrent());
    }

    void TearDown() override { MainWindow().RecomputeViewport(); }
};

TEST_F(Projection, TheViewportSpansTheSceneWindowBelowThePathPanel)
{
    MainWindow().RecomputeViewport();
    const int width = MainWindow().ClientWidth(), height = MainWindow().ClientHeight() - MainWindow().SceneTop();
    EXPECT_EQ(MainWindow().StatusPanel(StatusPart::SceneSize).text(), QStringLiteral("%1,%2").arg(width).arg(height));
    EXPECT_EQ(GlViewport(), (Viewport{0, 0, width, height}));
    EXPECT_EQ(View().Surface()->size(), QSize(width, height));
    const auto [xScale, yScale] = ProjectionScales();
    EXPECT_NEAR(yScale, FocalScale, 1e-6);
    EXPECT_NEAR(xScale, FocalScale * height / width, 1e-6);
}

TEST_F(Projection, AViewportOfHeightZeroGetsHeightOneAndPanelZeroShowsZero)
{
    View().SetViewport({0, 0, 1024, 0});
    EXPECT_EQ(MainWindow().StatusPanel(StatusPart::SceneSize).text(), QStringLiteral("1024,0"));
    EXPECT_EQ(View().Viewport().height, 1.0f);
    EXPECT_EQ(GlViewport(), (Viewport{0, 0, 1024, 1}));
    const auto [xScale, yScale] = ProjectionScales();
    EXPECT_NEAR(yScale, FocalScale, 1e-6);
    EXPECT_NEAR(xScale, FocalScale / 1024, 1e-9);

    // The height counts from viewportY.
    View().SetViewport({0, 10, 1024, 10});
    EXPECT_EQ(MainWindow().StatusPanel(StatusPart::SceneSize).text(), QStringLiteral("1024,10"));
    EXPECT_EQ(GlViewport(), (Viewport{0, 10, 1024, 11}));
    EXPECT_NEAR(ProjectionScales().first, FocalScale / 1024, 1e-9);
}

TEST_F(Projection, PanelZeroWritesFractionsShortest)
{
    View().SetViewport({0, 0, 640.5f, 480});
    EXPECT_EQ(MainWindow().StatusPanel(StatusPart::SceneSize).text(), QStringLiteral("640.5,480"));
    EXPECT_EQ(GlViewport(), (Viewport{0, 0, 640, 480}));  // truncated for OpenGL
}

TEST_F(Projection, ResizingTheWindowFollowsWithViewportAndLogHeight)
{
    MainWindow().SetClientSize(800, 600);
    ASSERT_TRUE(QTest::qWaitFor([] { return MainWindow().ClientWidth() == 800 && MainWindow().ClientHeight() == 600; }));
    ASSERT_TRUE(QTest::qWaitFor([] { return View().Surface()->height() == 560; }));
    EXPECT_EQ(View().Viewport().width, 800.0f);
    EXPECT_EQ(View().Viewport().height, 560.0f);
    EXPECT_EQ(MainWindow().StatusPanel(StatusPart::SceneSize).text(), QStringLiteral("800,560"));
    EXPECT_EQ(MainWindow().LogView().height(), 150);
    View().MakeGlCurrent();
    EXPECT_EQ(GlViewport(), (Viewport{0, 0, 800, 560}));
    EXPECT_EQ(View().Surface()->size(), QSize(800, 560));

    // Shown, the log has that height and lies over the lower part of the
    // scene, which keeps its viewport.
    MainWindow().Commands().ToggleLogWindow();
    EXPECT_TRUE(MainWindow().LogView().isVisible());
    EXPECT_EQ(MainWindow().LogView().height(), 150);
    EXPECT_EQ(View().Viewport().height, 560.0f);
    MainWindow().Commands().ToggleLogWindow();
    EXPECT_FALSE(MainWindow().LogView().isVisible());

    MainWindow().SetClientSize(1024, 768);
    ASSERT_TRUE(QTest::qWaitFor([] { return MainWindow().ClientHeight() == 768 && View().Surface()->height() == 728; }));
    EXPECT_EQ(MainWindow().StatusPanel(StatusPart::SceneSize).text(), QStringLiteral("1024,728"));
}

// On a screen of high density (run with QT_SCALE_FACTOR=2 as well) the
// viewport covers every device pixel of the scene window, and a frame
// draws up to its far corner.
TEST(HighDensityScreenProjection, TheSceneFillsItsWindowAtFullResolution)
{
    StartApplication();
    MainWindow().SetClientSize(800, 500);  // within the screen also at twice the density
    ASSERT_TRUE(QTest::qWaitFor([] { return MainWindow().ClientHeight() == 500; }, 5000));
    ASSERT_TRUE(View().MakeGlCurrent());
    const qreal ratio = View().Surface()->devicePixelRatio();
    const QSize device = View().Surface()->size() * ratio;
    EXPECT_EQ(GlViewport(), (Viewport{0, 0, device.width(), device.height()}));
    StepFrames(1);
    // The sky covers the whole scene; the clear colour would show black.
    for (QPoint corner : {QPoint(0, 0), QPoint(device.width() - 1, 0), QPoint(0, device.height() - 1),
                          QPoint(device.width() - 1, device.height() - 1)}) {
        unsigned char rgba[4] = {};
        glReadBuffer(GL_BACK);
        glReadPixels(corner.x(), corner.y(), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        EXPECT_GT(rgba[0] + rgba[1] + rgba[2], 0) << "corner " << corner.x() << "," << corner.y();
    }
    MainWindow().SetClientSize(1024, 768);
}

} // namespace
