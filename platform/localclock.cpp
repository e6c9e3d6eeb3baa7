#include "platform/localclock.h"

#include <QDateTime>

QTime LocalClock::Now()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    if (now.tv_sec != second_) {
        second_ = now.tv_sec;
        atSecond_ = QDateTime::fromSecsSinceEpoch(qint64(now.tv_sec)).time();
    }
    return atSecond_.addMSecs(int(now.tv_nsec / 1000000));
}
