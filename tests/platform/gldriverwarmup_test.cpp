// The OpenGL driver set up on a helper thread before the first rendering
// context: on the toolkit's X display through GLX, else on a display of
// EGL's surfaceless platform where it is offered; a context made after it
// draws, also once the helper's display has been let go under it.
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

// The helper works on the toolkit's X display through GLX unless the
// toolkit is told to use EGL there; then, as on Wayland, on a display of
// EGL's surfaceless platform.
TEST(GlDriverWarmUp, AContextMadeAfterItDrawsBeforeAndAfterTheHelpersDisplayGoes)
{
    const bool onX11 = QGuiApplication::platformName() == QLatin1String("xcb");
    const char *extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    const bool surfaceless = extensions && std::strstr(extensions, "EGL_MESA_platform_surfaceless");
    const struct {
        const char *integration;  // QT_XCB_GL_INTEGRATION as the helper reads it
        bool loads;               // on Mesa, as the suite runs on
    } cases[] = {{"", onX11 || surfaceless}, {"xcb_egl", surfaceless}};
    const QByteArray integrationBefore = qgetenv("QT_XCB_GL_INTEGRATION");
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string("QT_XCB_GL_INTEGRATION=") + c.integration);
        qputenv("QT_XCB_GL_INTEGRATION", c.integration);
        auto warmUp = std::make_unique<platform::GlDriverWarmUp>();
        warmUp->Wait();
        warmUp->Wait();  // a second wait returns at once
        if (c.loads) {
            EXPECT_TRUE(warmUp->Loaded());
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
    integrationBefore.isNull() ? qunsetenv("QT_XCB_GL_INTEGRATION") : qputenv("QT_XCB_GL_INTEGRATION", integrationBefore);
}

}  // namespace
