// The viewport and the projection, read back from OpenGL.
#include "app/forma.h"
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
        ASSERT_TRUE(Forma->MakeGlCurrent());
    }

    void TearDown() override { Forma->RecomputeViewport(); }
};

TEST_F(Projection, TheViewportSpansTheSceneWindowBelowThePathPanel)
{
    TForma &f = *Forma;
    f.RecomputeViewport();
    const int width = f.ClientWidth(), height = f.ClientHeight() - f.SceneTop();
    EXPECT_EQ(f.StatusPanel(0).text(), QStringLiteral("%1,%2").arg(width).arg(height));
    EXPECT_EQ(GlViewport(), (Viewport{0, 0, width, height}));
    EXPECT_EQ(f.glSurface->size(), QSize(width, height));
    const auto [xScale, yScale] = ProjectionScales();
    EXPECT_NEAR(yScale, FocalScale, 1e-6);
    EXPECT_NEAR(xScale, FocalScale * height / width, 1e-6);
}

TEST_F(Projection, AViewportOfHeightZeroGetsHeightOneAndPanelZeroShowsZero)
{
    TForma &f = *Forma;
    f.viewportX = 0, f.viewportY = 0, f.viewportWidth = 1024, f.viewportHeight = 0;
    f.SetupProjection();
    EXPECT_EQ(f.StatusPanel(0).text(), QStringLiteral("1024,0"));
    EXPECT_EQ(f.viewportHeight, 1.0f);
    EXPECT_EQ(GlViewport(), (Viewport{0, 0, 1024, 1}));
    const auto [xScale, yScale] = ProjectionScales();
    EXPECT_NEAR(yScale, FocalScale, 1e-6);
    EXPECT_NEAR(xScale, FocalScale / 1024, 1e-9);

    // The height counts from viewportY.
    f.viewportY = 10, f.viewportHeight = 10;
    f.SetupProjection();
    EXPECT_EQ(f.StatusPanel(0).text(), QStringLiteral("1024,10"));
    EXPECT_EQ(GlViewport(), (Viewport{0, 10, 1024, 11}));
    EXPECT_NEAR(ProjectionScales().first, FocalScale / 1024, 1e-9);
}

TEST_F(Projection, PanelZeroWritesFractionsShortest)
{
    TForma &f = *Forma;
    f.viewportX = 0, f.viewportY = 0, f.viewportWidth = 640.5f, f.viewportHeight = 480;
    f.SetupProjection();
    EXPECT_EQ(f.StatusPanel(0).text(), QStringLiteral("640.5,480"));
    EXPECT_EQ(GlViewport(), (Viewport{0, 0, 640, 480}));  // truncated for OpenGL
}

TEST_F(Projection, ResizingTheWindowFollowsWithViewportAndLogHeight)
{
    TForma &f = *Forma;
    f.SetClientSize(800, 600);
    ASSERT_TRUE(QTest::qWaitFor([&f] { return f.ClientWidth() == 800 && f.ClientHeight() == 600; }));
    ASSERT_TRUE(QTest::qWaitFor([&f] { return f.glSurface->height() == 560; }));
    EXPECT_EQ(f.viewportWidth, 800.0f);
    EXPECT_EQ(f.viewportHeight, 560.0f);
    EXPECT_EQ(f.StatusPanel(0).text(), QStringLiteral("800,560"));
    EXPECT_EQ(f.LogView().height(), 150);
    f.MakeGlCurrent();
    EXPECT_EQ(GlViewport(), (Viewport{0, 0, 800, 560}));
    EXPECT_EQ(f.glSurface->size(), QSize(800, 560));

    // Shown, the log has that height and lies over the lower part of the
    // scene, which keeps its viewport.
    f.ToggleLogWindow();
    EXPECT_TRUE(f.LogView().isVisible());
    EXPECT_EQ(f.LogView().height(), 150);
    EXPECT_EQ(f.viewportHeight, 560.0f);
    f.ToggleLogWindow();
    EXPECT_FALSE(f.LogView().isVisible());

    f.SetClientSize(1024, 768);
    ASSERT_TRUE(QTest::qWaitFor([&f] { return f.ClientHeight() == 768 && f.glSurface->height() == 728; }));
    EXPECT_EQ(f.StatusPanel(0).text(), QStringLiteral("1024,728"));
}

} // namespace
