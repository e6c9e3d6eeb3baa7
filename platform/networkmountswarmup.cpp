#include <gio/gio.h>

#include "platform/networkmountswarmup.h"
#include "platform/networkmounts.h"

namespace platform {

NetworkMountsWarmUp::NetworkMountsWarmUp()
{
    if (SessionBusKnown())
        helper_ = std::thread([this] { monitor_ = g_volume_monitor_get(); });
}

NetworkMountsWarmUp::~NetworkMountsWarmUp()
{
    Wait();
    if (monitor_)
        g_object_unref(monitor_);
}

void NetworkMountsWarmUp::Wait()
{
    if (helper_.joinable())
        helper_.join();
}

}  // namespace platform
