#include "platform/rankedqueue.h"

namespace platform {

void RankedQueue::Put(const std::string &key, double rank)
{
    auto found = places_.find(key);
    if (found != places_.end()) {
        if (found->second.first.first == rank)
            return;
        order_.erase(found->second);
        places_.erase(found);
    }
    Place place{{rank, arrivals_++}, key};
    order_.insert(place);
    places_.emplace(key, std::move(place));
}

std::optional<std::string> RankedQueue::Take()
{
    if (order_.empty())
        return std::nullopt;
    std::string key = order_.begin()->second;
    order_.erase(order_.begin());
    places_.erase(key);
    return key;
}

void RankedQueue::Clear()
{
    order_.clear();
    places_.clear();
}

}  // namespace platform
