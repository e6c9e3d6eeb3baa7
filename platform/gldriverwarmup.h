#pragma once

#include <thread>

namespace platform {

// Loads the system's OpenGL driver on a helper thread while the calling
// thread goes on with other work (building windows): the driver's
// libraries are large, and mapping and relocating them is most of what the
// first rendering context costs. The helper sets up a display of its own
// that needs no window system (EGL's surfaceless platform), which loads the
// same driver the window system's contexts use; where that platform is
// missing it does nothing. Wait before the program makes its first
// rendering context, so that the driver is never set up on two threads at
// once; the helper's display is let go when this object ends, after that
// context holds the driver itself.
class GlDriverWarmUp {
public:
    GlDriverWarmUp();
    ~GlDriverWarmUp();
    GlDriverWarmUp(const GlDriverWarmUp &) = delete;
    GlDriverWarmUp &operator=(const GlDriverWarmUp &) = delete;

    void Wait();
    // Whether the helper's display was set up (after Wait).
    bool Loaded() const { return display_ != nullptr; }

private:
    std::thread helper_;
    void *display_ = nullptr;  // the helper's EGL display, set up
};

}  // namespace platform
