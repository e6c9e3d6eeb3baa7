#pragma once

#include <thread>

namespace platform {

// Sets the system's OpenGL driver up on a helper thread while the calling
// thread goes on with other work (building windows): the driver's
// libraries are large, and mapping and relocating them is most of what the
// first rendering context costs. Made once the application object is: on
// the toolkit's X11 platform, whose contexts are GLX ones on its X display,
// the helper asks GLX for that display's configurations, which loads the
// driver and sets up its screen for the display, the other half of that
// cost (GLX does it once per display, thread-safe, and the toolkit opens
// its display for use from several threads). Elsewhere (Wayland, EGL on
// X11) it sets up a display of its own that needs no window system (EGL's
// surfaceless platform), which loads the same driver; where that platform
// is missing it does nothing. Wait before the program makes its first
// rendering context, so that the driver is never set up on two threads at
// once; the helper's EGL display is let go when this object ends, after
// that context holds the driver itself.
class GlDriverWarmUp {
public:
    GlDriverWarmUp();
    ~GlDriverWarmUp();
    GlDriverWarmUp(const GlDriverWarmUp &) = delete;
    GlDriverWarmUp &operator=(const GlDriverWarmUp &) = delete;

    void Wait();
    // Whether the helper set the driver up (after Wait).
    bool Loaded() const { return loaded_; }

private:
    std::thread helper_;
    bool loaded_ = false;
    void *display_ = nullptr;  // the helper's EGL display, set up
};

}  // namespace platform
