// The order in which waiting previews are served.
#include "platform/rankedqueue.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> Drain(platform::RankedQueue &queue)
{
    std::vector<std::string> taken;
    while (std::optional<std::string> key = queue.Take())
        taken.push_back(*key);
    return taken;
}

TEST(RankedQueue, LowestRankFirstTiesInArrivalOrder)
{
    const struct {
        std::vector<std::pair<std::string, double>> puts;
        std::vector<std::string> order;
    } cases[] = {
        {{{"far", 9}, {"near", 1}, {"middle", 5}}, {"near", "middle", "far"}},
        {{{"a", 2}, {"b", 2}, {"c", 2}}, {"a", "b", "c"}},
        // Put again: moved to its new rank, still there once.
        {{{"a", 1}, {"b", 2}, {"a", 3}}, {"b", "a"}},
        {{{"a", 1}, {"b", 2}, {"b", 0}}, {"b", "a"}},
        // The same rank again keeps its place among equals.
        {{{"a", 1}, {"b", 1}, {"a", 1}}, {"a", "b"}},
        {{}, {}},
    };
    for (const auto &c : cases) {
        platform::RankedQueue queue;
        for (const auto &[key, rank] : c.puts)
            queue.Put(key, rank);
        EXPECT_EQ(queue.Size(), c.order.size());
        EXPECT_EQ(Drain(queue), c.order);
        EXPECT_TRUE(queue.Empty());
    }
}

TEST(RankedQueue, ClearDropsEverythingAndKeysComeBackFresh)
{
    platform::RankedQueue queue;
    queue.Put("a", 1);
    queue.Put("b", 2);
    queue.Clear();
    EXPECT_TRUE(queue.Empty());
    EXPECT_FALSE(queue.Take());
    queue.Put("b", 5);
    queue.Put("a", 6);
    EXPECT_EQ(Drain(queue), (std::vector<std::string>{"b", "a"}));
}

}  // namespace
