#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace platform {

class HelperPool;

// Runs submitted jobs on helper threads while the submitting thread goes on
// with its own work; Finish runs what is left on the calling thread too and
// returns when every job is done. Each job that finds no helper free
// borrows one more, up to their number, so a few jobs keep few threads
// busy. The helpers are the process's own: they are started once, wait
// between queues without using the processor, and serve every queue in
// turn, so a queue pays no thread start-up. Jobs must be safe to run on
// several threads at once.
class WorkQueue {
public:
    explicit WorkQueue(size_t helpers) : maxHelpers_(helpers) {}
    ~WorkQueue() { Finish(); }
    WorkQueue(const WorkQueue &) = delete;
    WorkQueue &operator=(const WorkQueue &) = delete;

    void Submit(std::function<void()> job);
    void Finish();

private:
    friend class HelperPool;
    bool RunOne(std::unique_lock<std::mutex> &lock);
    void ServeAsHelper();  // a borrowed helper runs jobs until none is left
    std::mutex mutex_;
    std::condition_variable helpersGone_;
    std::deque<std::function<void()>> jobs_;
    size_t maxHelpers_;
    size_t helpers_ = 0;  // borrowed and not yet given back
};

// The helpers worth having for work spread over every processor this
// process may run on: one fewer than their number, the calling thread
// being one of them.
size_t SpareProcessors();

}  // namespace platform
