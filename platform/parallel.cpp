#include "platform/parallel.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

namespace platform {

namespace {
// Four threads take most of the gain for the system calls of a big
// directory; beyond them the parts that stay on one thread dominate.
constexpr size_t MaxThreads = 4;
}

void RunInSlices(size_t count, size_t minSlice, const std::function<void(size_t, size_t)> &work)
{
    size_t cores = std::max<size_t>(1, std::thread::hardware_concurrency());
    size_t slices = std::clamp<size_t>(count / std::max<size_t>(1, minSlice), 1, std::min(MaxThreads, cores));
    std::vector<std::thread> helpers;
    helpers.reserve(slices - 1);
    for (size_t s = 1; s < slices; ++s) {
        size_t begin = count * s / slices, end = count * (s + 1) / slices;
        try {
            helpers.emplace_back(work, begin, end);
        } catch (const std::system_error &) {
            work(begin, end);  // no thread to be had: this one does the slice
        }
    }
    work(0, count / slices);
    for (std::thread &helper : helpers)
        helper.join();
}

}  // namespace platform
