#pragma once

#include <thread>

namespace platform {

// Makes GIO's volume monitor on a helper thread while the calling thread
// goes on (starting the toolkit, building the windows): with a session bus,
// making it asks each of GVfs's volume monitor services over the bus, and
// starts those that do not run yet, 15-60 ms in all. GIO keeps one monitor
// per process, so the main thread's first NetworkMounts() or
// NetworkMountWatch gets this one at once, or waits inside GIO until the
// helper has made it. The helper has no main context of its own, so the
// monitor tells its changes in the program's main context, as when the main
// thread makes it. Without a session bus it does nothing, as they do. The
// helper's reference to the monitor is let go when this object ends.
class NetworkMountsWarmUp {
public:
    NetworkMountsWarmUp();
    ~NetworkMountsWarmUp();
    NetworkMountsWarmUp(const NetworkMountsWarmUp &) = delete;
    NetworkMountsWarmUp &operator=(const NetworkMountsWarmUp &) = delete;

    // Until the helper has made the monitor.
    void Wait();

private:
    std::thread helper_;
    void *monitor_ = nullptr;  // the GVolumeMonitor, once made
};

}  // namespace platform
