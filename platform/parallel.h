#pragma once

#include <cstddef>
#include <functional>

namespace platform {

// Calls work(begin, end) on consecutive slices of [0, count) at once, on up
// to a few threads (the calling one among them), each slice at least
// minSlice long; returns when every slice is done. work must be safe to run
// on several threads.
void RunInSlices(size_t count, size_t minSlice, const std::function<void(size_t, size_t)> &work);

}  // namespace platform
