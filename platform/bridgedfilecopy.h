#pragma once

#include "platform/filecopy.h"

#include <cstdint>
#include <optional>

namespace platform {

// A file of a network place worth reading in parts: below it one stream is
// as fast.
inline constexpr int64_t PartedCopyBytes = int64_t(16) << 20;

// Copies the data of the regular file open as source, of size bytes when
// the copy began, into target when it lies on GVfs's file bridge (FUSE):
// read from its network place through GIO in several streams at once, each
// part written at its own offset. Through the bridge one request at a time
// goes to the server, and every one waits for its round trip; GIO's own
// copy keeps several requests going too. The last part reads on to the
// end, so a file that grew is copied as far as it reaches.
// Nothing when source is no file of a network place or is smaller than
// PartedCopyBytes (the caller copies it as any file); else 0 or the errno,
// ECANCELED when progress (told on the calling thread) asked to stop.
std::optional<int> CopyFromPlace(int source, int64_t size, int target, const CopyProgress &progress);

}  // namespace platform
