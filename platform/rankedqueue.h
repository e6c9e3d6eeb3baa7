#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

// Keys waiting their turn, the lowest rank first (ties in the order they
// came). A key waits once: putting it again moves it to its new rank.
namespace platform {

class RankedQueue {
public:
    void Put(const std::string &key, double rank);
    std::optional<std::string> Take();
    void Clear();
    bool Empty() const { return order_.empty(); }
    size_t Size() const { return order_.size(); }

private:
    using Place = std::pair<std::pair<double, unsigned long long>, std::string>;
    std::set<Place> order_;
    std::map<std::string, Place> places_;
    unsigned long long arrivals_ = 0;
};

}  // namespace platform
