#include "platform/gldriverwarmup.h"

// Qt before Xlib, whose macros (Bool, Status) would clash with it.
#include <QGuiApplication>
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/glx.h>
#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace platform {

namespace {

// Whether the space-separated list names the extension.
bool Lists(const char *extensions, std::string_view name)
{
    if (!extensions)
        return false;
    std::string_view list(extensions);
    for (size_t start = 0; start < list.size();) {
        const size_t end = std::min(list.find(' ', start), list.size());
        if (list.substr(start, end - start) == name)
            return true;
        start = end + 1;
    }
    return false;
}

// A display on the surfaceless platform, set up; null where the platform
// or the driver is missing.
void *SetUpSurfacelessDisplay()
{
    if (!Lists(eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS), "EGL_MESA_platform_surfaceless"))
        return nullptr;
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr))
        return nullptr;
    return display;
}

// The toolkit's X display where its OpenGL contexts are GLX ones (its X11
// platform, unless told to use EGL there); null elsewhere.
Display *ToolkitGlxDisplay()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display())
        return nullptr;
    const char *integration = std::getenv("QT_XCB_GL_INTEGRATION");
    if (integration && *integration && std::string_view(integration) != "xcb_glx")
        return nullptr;
    return x11->display();
}

// Whether GLX set up the driver for the display's default screen: asking
// for its configurations does, once per display.
bool SetUpGlxScreen(Display *display)
{
    int count = 0;
    GLXFBConfig *configs = glXGetFBConfigs(display, DefaultScreen(display), &count);
    if (configs)
        XFree(configs);
    return count > 0;
}

}  // namespace

GlDriverWarmUp::GlDriverWarmUp()
{
    if (Display *display = ToolkitGlxDisplay())
        helper_ = std::thread([this, display] { loaded_ = SetUpGlxScreen(display); });
    else
        helper_ = std::thread([this] {
            display_ = SetUpSurfacelessDisplay();
            loaded_ = display_ != nullptr;
        });
}

GlDriverWarmUp::~GlDriverWarmUp()
{
    Wait();
    if (display_)
        eglTerminate(display_);
}

void GlDriverWarmUp::Wait()
{
    if (helper_.joinable())
        helper_.join();
}

}  // namespace platform
