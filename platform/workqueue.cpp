#include "platform/workqueue.h"

#include <sched.h>
#include <system_error>

namespace platform {

void WorkQueue::Submit(std::function<void()> job)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(std::move(job));
        if (idleHelpers_ < jobs_.size() && helpers_.size() < maxHelpers_) {
            try {
                helpers_.emplace_back([this] { Help(); });
            } catch (const std::system_error &) {
                maxHelpers_ = helpers_.size();  // no more threads to be had: Finish does the rest
            }
        }
    }
    wake_.notify_one();
}

// Takes one job off the queue and runs it with the lock released; false
// when there is none.
bool WorkQueue::RunOne(std::unique_lock<std::mutex> &lock)
{
    if (jobs_.empty())
        return false;
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    job();
    lock.lock();
    return true;
}

void WorkQueue::Help()
{
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        if (RunOne(lock))
            continue;
        if (closing_)
            return;
        ++idleHelpers_;
        wake_.wait(lock);
        --idleHelpers_;
    }
}

void WorkQueue::Finish()
{
    {
        std::unique_lock<std::mutex> lock(mutex_);
        closing_ = true;
        while (RunOne(lock)) {
        }
    }
    wake_.notify_all();
    for (std::thread &helper : helpers_)
        helper.join();
    helpers_.clear();
}

size_t SpareProcessors()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    int processors = sched_getaffinity(0, sizeof allowed, &allowed) == 0 ? CPU_COUNT(&allowed) : 0;
    if (processors <= 0)
        processors = int(std::thread::hardware_concurrency());
    return processors > 1 ? size_t(processors - 1) : 0;
}

}  // namespace platform
