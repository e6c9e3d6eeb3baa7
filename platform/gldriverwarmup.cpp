#include "platform/gldriverwarmup.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <algorithm>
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

}  // namespace

GlDriverWarmUp::GlDriverWarmUp() : helper_([this] { display_ = SetUpSurfacelessDisplay(); }) {}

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
