#pragma once

#include "platform/gobjectptr.h"

#include <string>

namespace platform {

// The file of a network place that the object open as fd at path (absolute)
// is on GVfs's file bridge (FUSE), as GIO reaches it by the place's own
// address; nothing for an object of this machine. The bridge makes a round
// trip to the server of every request of the kernel, where GIO speaks to
// the place directly.
GObjectPtr<GFile> PlaceFileOf(int fd, const std::string &path);

// The errno that stands for GIO's error code (G_IO_ERROR_*).
int ErrnoOfGioError(int code);

}  // namespace platform
