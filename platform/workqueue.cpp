#include "platform/workqueue.h"

#include <algorithm>
#include <atomic>
#include <pthread.h>
#include <sched.h>
#include <system_error>
#include <thread>

namespace platform {

// The process's helper threads. A queue asks for one with Lend; a waiting
// thread takes the request, or a new one is started when none waits and
// there are fewer than the queue may have; otherwise the request waits for
// a thread coming back from another. A request not yet taken when its queue
// finishes is withdrawn. The pool lives as long as the process; a child made
// by fork, which has none of the threads, starts a pool of its own.
class HelperPool {
public:
    static HelperPool &Instance();
    bool Lend(WorkQueue &queue, size_t most);  // false when no thread could be had
    size_t Withdraw(WorkQueue &queue);          // the requests of queue not yet taken

private:
    void Serve();
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<WorkQueue *> requests_;
    size_t threads_ = 0;
    size_t waiting_ = 0;
};

namespace {

std::atomic<HelperPool *> pool = nullptr;

void ForgetPoolInChild() { pool.store(nullptr); }

}  // namespace

HelperPool &HelperPool::Instance()
{
    static const int registered = pthread_atfork(nullptr, nullptr, ForgetPoolInChild);
    (void)registered;
    HelperPool *current = pool.load();
    if (!current) {
        auto *made = new HelperPool;
        if (pool.compare_exchange_strong(current, made))
            current = made;
        else
            delete made;
    }
    return *current;
}

bool HelperPool::Lend(WorkQueue &queue, size_t most)
{
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.push_back(&queue);
    if (requests_.size() <= waiting_ || threads_ >= most) {
        wake_.notify_one();
        return true;
    }
    try {
        std::thread([this] { Serve(); }).detach();
    } catch (const std::system_error &) {
        requests_.pop_back();
        return false;
    }
    ++threads_;
    return true;
}

size_t HelperPool::Withdraw(WorkQueue &queue)
{
    std::lock_guard<std::mutex> lock(mutex_);
    const size_t before = requests_.size();
    requests_.erase(std::remove(requests_.begin(), requests_.end(), &queue), requests_.end());
    return before - requests_.size();
}

void HelperPool::Serve()
{
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        ++waiting_;
        wake_.wait(lock, [this] { return !requests_.empty(); });
        --waiting_;
        WorkQueue *queue = requests_.front();
        requests_.pop_front();
        lock.unlock();
        queue->ServeAsHelper();
        lock.lock();
    }
}

void WorkQueue::Submit(std::function<void()> job)
{
    size_t most = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(std::move(job));
        if (helpers_ < maxHelpers_) {
            ++helpers_;
            most = maxHelpers_;
        }
    }
    if (most && !HelperPool::Instance().Lend(*this, most)) {
        std::lock_guard<std::mutex> lock(mutex_);
        maxHelpers_ = --helpers_;  // no more threads to be had: Finish does the rest
    }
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

// The queue may be gone as soon as the last helper has given itself back.
void WorkQueue::ServeAsHelper()
{
    std::unique_lock<std::mutex> lock(mutex_);
    while (RunOne(lock)) {
    }
    if (--helpers_ == 0)
        helpersGone_.notify_all();
}

void WorkQueue::Finish()
{
    std::unique_lock<std::mutex> lock(mutex_);
    while (RunOne(lock)) {
    }
    if (helpers_ == 0)
        return;
    lock.unlock();
    const size_t withdrawn = HelperPool::Instance().Withdraw(*this);
    lock.lock();
    helpers_ -= withdrawn;
    helpersGone_.wait(lock, [this] { return helpers_ == 0; });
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
