// The OpenGL driver loaded on a helper thread before the first rendering
// context: the helper's display is set up where the surfaceless platform is
// offered, and a context made after it draws, also once that display has
// been let go under it.
#include "platform/gldriverwarmup.h"

#include <EGL/egl.h>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <gtest/gtest.h>
#include <array>
#include <cstring>
#include <memory>

namespace {

// The colour a clear to red leaves in the surface's first pixel.
std::array<unsigned char, 4> ClearedPixel(QOpenGLContext &context, QOffscreenSurface &surface)
{
    EXPECT_TRUE(context.makeCurrent(&surface));
    QOpenGLFunctions *gl = context.functions();
    gl->glClearColor(1, 0, 0, 1);
    gl->glClear(GL_COLOR_BUFFER_BIT);
    std::array<unsigned char, 4> pixel{};
    gl->glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    context.doneCurrent();
    return pixel;
}

TEST(GlDriverWarmUp, AContextMadeAfterItDrawsBeforeAndAfterTheHelpersDisplayGoes)
{
    auto warmUp = std::make_unique<platform::GlDriverWarmUp>();
    warmUp->Wait();
    warmUp->Wait();  // a second wait returns at once
    const char *extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (extensions && std::strstr(extensions, "EGL_MESA_platform_surfaceless")) {
        EXPECT_TRUE(warmUp->Loaded());  // Mesa, as the suite runs on
    }
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    // Qt's offscreen and minimal platforms, without a window system, make
    // no OpenGL context at all: there is nothing to draw with.
    const QString platform = QGuiApplication::platformName();
    if (!context.create() && (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")))
        GTEST_SKIP() << "the " << platform.toStdString() << " platform makes no OpenGL context";
    ASSERT_TRUE(context.isValid());
    const std::array<unsigned char, 4> red{255, 0, 0, 255};
    EXPECT_EQ(ClearedPixel(context, surface), red);
    warmUp.reset();
    EXPECT_EQ(ClearedPixel(context, surface), red);
}

}  // namespace
