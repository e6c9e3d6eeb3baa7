#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

// Runs submitted jobs on a few helper threads, started one per submitted
// job up to their number, while the submitting thread goes on with its own
// work; Finish runs what is left on the calling thread too and returns when
// every job is done. Jobs must be safe to run on several threads at once.
class WorkQueue {
public:
    explicit WorkQueue(size_t helpers) : maxHelpers_(helpers) {}
    ~WorkQueue() { Finish(); }
    WorkQueue(const WorkQueue &) = delete;
    WorkQueue &operator=(const WorkQueue &) = delete;

    void Submit(std::function<void()> job);
    void Finish();

private:
    bool RunOne(std::unique_lock<std::mutex> &lock);
    void Help();
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> helpers_;
    size_t maxHelpers_;
    bool closing_ = false;
};

}  // namespace platform
