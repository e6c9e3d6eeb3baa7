#include "view3d/spinclock.h"

SpinClock::SpinClock(std::function<int64_t()> nowNs) : nowNs_(std::move(nowNs))
{
    if (!nowNs_) {
        system_.start();
        nowNs_ = [this] { return system_.nsecsElapsed(); };
    }
}

float SpinClock::Advance()
{
    const int64_t now = nowNs_();
    const double seconds = running_ ? double(now - lastNs_) * 1e-9 : 0.0;
    lastNs_ = now;
    running_ = true;
    return float(seconds * DegreesPerSecond);
}
