#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

// Runs submitted jobs on helper threads while the submitting thread goes on
// with its own work; Finish runs what is left on the calling thread too and
// returns when every job is done. A helper is started only for a job that
// finds every helper busy, up to their number, so a few jobs start few
// threads. Jobs must be safe to run on several threads at once.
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
    size_t idleHelpers_ = 0;
    bool closing_ = false;
};

// The helpers worth starting for work spread over every processor this
// process may run on: one fewer than their number, the calling thread
// being one of them.
size_t SpareProcessors();

}  // namespace platform
