#include "platform/workqueue.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Every job of many queues, one after another, runs exactly once, whether
// the queue ends with jobs still waiting, with none ever given to a helper,
// or with helpers still busy; the helpers are the same few threads for all
// the queues (no more than the most any queue of the process asked for).
TEST(WorkQueue, EveryJobRunsOnceAndTheHelpersServeQueueAfterQueue)
{
    const size_t helpers = 4;
    std::mutex mutex;
    std::set<std::thread::id> threads;
    const std::thread::id caller = std::this_thread::get_id();
    for (int round = 0; round < 300; ++round) {
        const int jobs = round % 7 == 0 ? 0 : round % 40;
        std::vector<std::atomic<int>> runs(static_cast<size_t>(jobs));
        {
            platform::WorkQueue queue(helpers);
            for (int j = 0; j < jobs; ++j)
                queue.Submit([&, j] {
                    if (j % 5 == 0)
                        std::this_thread::sleep_for(std::chrono::microseconds(200));
                    ++runs[size_t(j)];
                    std::lock_guard<std::mutex> lock(mutex);
                    threads.insert(std::this_thread::get_id());
                });
            if (round % 3 == 0)
                queue.Finish();
        }
        for (int j = 0; j < jobs; ++j)
            ASSERT_EQ(runs[size_t(j)], 1) << "round " << round << " job " << j;
    }
    threads.erase(caller);
    EXPECT_GE(threads.size(), 1u);
    EXPECT_LE(threads.size(), std::max(helpers, platform::SpareProcessors()));
}

// A queue without helpers runs everything on the calling thread.
TEST(WorkQueue, WithoutHelpersTheCallerRunsEveryJob)
{
    std::atomic<int> elsewhere = 0, runs = 0;
    const std::thread::id caller = std::this_thread::get_id();
    platform::WorkQueue queue(0);
    for (int j = 0; j < 50; ++j)
        queue.Submit([&] {
            ++runs;
            elsewhere += std::this_thread::get_id() != caller;
        });
    queue.Finish();
    EXPECT_EQ(runs, 50);
    EXPECT_EQ(elsewhere, 0);
}

// A child made by fork has none of its parent's helper threads; its queues
// get helpers of their own.
TEST(WorkQueue, AForkedChildHasHelpersOfItsOwn)
{
    {
        platform::WorkQueue warm(3);
        for (int j = 0; j < 20; ++j)
            warm.Submit([] { std::this_thread::sleep_for(std::chrono::microseconds(100)); });
    }
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        alarm(20);
        std::atomic<int> runs = 0, elsewhere = 0;
        const std::thread::id caller = std::this_thread::get_id();
        {
            platform::WorkQueue queue(3);
            for (int j = 0; j < 20; ++j)
                queue.Submit([&] {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    elsewhere += std::this_thread::get_id() != caller;
                    ++runs;
                });
        }
        _exit(runs != 20 ? 1 : elsewhere == 0 ? 2 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: a job was lost, 2: every job ran on the calling thread";
}

}  // namespace
