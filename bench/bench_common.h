#pragma once

// What the listing benchmarks share: a listing host that shows nothing, and
// the timing of one run and the median of many.
#include "model/listing.h"

#include <algorithm>
#include <chrono>
#include <vector>

class QuietHost : public ListingHost {
public:
    void Log(const QString &) override {}
    SortKey CurrentSortKey() const override { return SortKey::Name; }
    std::string WalkedDriveRoot() const override { return "/"; }
    void EntriesReset(int) override {}
    void CurrentSelected(int) override {}
    void PathWalked(const std::string &) override {}
    void DirectoryRead(const std::string &) override {}
};

inline double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

template <class F> double Milliseconds(F &&f)
{
    auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
