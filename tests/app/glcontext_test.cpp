// The rendering context made by FormCreate and the OpenGL state of the
// first paint, as the started program has them.
#include "app/forma.h"
#include "app/aboutbox.h"
#include "tests/support/app_fixture.h"
#include "tests/support/scene_driver.h"
#include "view3d/glsurface.h"

#include <QListView>
#include <QOpenGLContext>
#include <GL/gl.h>
#include <gtest/gtest.h>

namespace {

TEST(RenderingContext, StartUpLogsItsCreationBetweenTheFirstLineAndTheFirstPaint)
{
    StartApplication();
    const QStringList log = LogTexts();
    ASSERT_GE(log.size(), 3);
    EXPECT_EQ(log[0], QStringLiteral("Začiatok logu - aplikácia spustená"));
    EXPECT_EQ(log[1], QStringLiteral("Vytvorenie OpenGL kontextu okna"));
    EXPECT_EQ(log[2], QStringLiteral("Inicializácia OpenGL okna úspešná"));
    EXPECT_TRUE(log.filter(QStringLiteral("Nemôžem vytvoriť")).isEmpty());

    // The display lists follow the textures, then the line-width range.
    ASSERT_TRUE(View().MakeGlCurrent());
    GLfloat lineWidths[2] = {0, 0};
    glGetFloatv(GL_LINE_WIDTH_RANGE, lineWidths);
    const int summary = int(log.indexOf(QStringLiteral("Pripájanie textúr ukončené. Pripojených textúr: 8 z 8")));
    ASSERT_GT(summary, 2);
    ASSERT_LT(summary + 1, log.size());
    EXPECT_EQ(log[summary + 1], QStringLiteral("Max line width = %1").arg(double(lineWidths[1])));
    EXPECT_EQ(MainWindow().windowTitle(), QStringLiteral("Orvanto 1.04"));
}

TEST(RenderingContext, OffersEightBitsPerColourADepthBufferAndTwoBuffers)
{
    StartApplication();
    ASSERT_TRUE(View().Context() && View().Context()->isValid());
    EXPECT_EQ(QOpenGLContext::currentContext(), View().Context());
    EXPECT_EQ(View().Context()->format().profile(), QSurfaceFormat::CompatibilityProfile);
    GLint red = 0, green = 0, blue = 0, depth = 0;
    GLboolean doubleBuffered = GL_FALSE;
    glGetIntegerv(GL_RED_BITS, &red);
    glGetIntegerv(GL_GREEN_BITS, &green);
    glGetIntegerv(GL_BLUE_BITS, &blue);
    glGetIntegerv(GL_DEPTH_BITS, &depth);
    glGetBooleanv(GL_DOUBLEBUFFER, &doubleBuffered);
    EXPECT_EQ(red, 8);
    EXPECT_EQ(green, 8);
    EXPECT_EQ(blue, 8);
    EXPECT_GE(depth, 16);
    EXPECT_TRUE(doubleBuffered);
}

TEST(FirstPaint, SetsTheOneTimeOpenGLState)
{
    StartApplication();
    ASSERT_TRUE(View().MakeGlCurrent());
    auto floats = [](GLenum what, int n) {
        std::vector<GLfloat> values(4);
        glGetFloatv(what, values.data());
        values.resize(size_t(n));
        return values;
    };
    auto light = [](GLenum what) {
        std::vector<GLfloat> values(4);
        glGetLightfv(GL_LIGHT0, what, values.data());
        return values;
    };
    auto integer = [](GLenum what) {
        GLint value = 0;
        glGetIntegerv(what, &value);
        return value;
    };
    using V = std::vector<GLfloat>;
    EXPECT_EQ(floats(GL_COLOR_CLEAR_VALUE, 4), (V{0, 0, 0, 0.5f}));
    EXPECT_EQ(floats(GL_DEPTH_CLEAR_VALUE, 1), (V{1}));
    EXPECT_EQ(light(GL_AMBIENT), (V{0.2f, 0.2f, 0.2f, 1}));
    EXPECT_EQ(light(GL_DIFFUSE), (V{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(light(GL_POSITION), (V{0.5f, 1, 2, 1}));  // in eye coordinates
    for (GLenum on : {GL_DEPTH_TEST, GL_CULL_FACE, GL_LIGHT0, GL_LIGHTING, GL_COLOR_MATERIAL, GL_TEXTURE_2D})
        EXPECT_TRUE(glIsEnabled(on)) << std::hex << on;
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(integer(GL_DEPTH_FUNC), GL_LESS);
    EXPECT_EQ(integer(GL_CULL_FACE_MODE), GL_BACK);
    EXPECT_EQ(integer(GL_SHADE_MODEL), GL_SMOOTH);
    EXPECT_EQ(integer(GL_PERSPECTIVE_CORRECTION_HINT), GL_NICEST);
    EXPECT_EQ(integer(GL_BLEND_SRC), GL_SRC_ALPHA);
    EXPECT_EQ(integer(GL_BLEND_DST), GL_ONE);
    GLint polygonModes[2] = {0, 0};
    glGetIntegerv(GL_POLYGON_MODE, polygonModes);
    EXPECT_EQ(polygonModes[0], GL_FILL);
    EXPECT_EQ(polygonModes[1], GL_LINE);
}

// That the scene then takes the keyboard shows in the frame loop's test
// with a second instance of the program.
TEST(FirstPaint, HidesTheLogAndTheSplash)
{
    StartApplication();
    EXPECT_TRUE(View().Loop().firstPaintDone);
    EXPECT_FALSE(MainWindow().LogView().isVisible());
    EXPECT_FALSE(MainWindow().Splash().isVisible());
}

} // namespace
