#pragma once

#include <gio/gio.h>

#include <memory>

namespace platform {

// Owns a reference to a GObject and gives it back when it goes.
template <typename T>
struct GObjectUnref {
    void operator()(T *object) const { g_object_unref(object); }
};
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref<T>>;

}  // namespace platform
