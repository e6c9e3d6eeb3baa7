#include "model/liverefresh.h"

#include <algorithm>

LiveRefresh::LiveRefresh()
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &LiveRefresh::Fire);
    connect(&watch_, &platform::DirectoryWatch::changed, this, &LiveRefresh::Changed);
}

void LiveRefresh::Show(const std::string &directory)
{
    directory_ = directory;
    Rewatch();
}

void LiveRefresh::SetActive(bool active)
{
    if (active == active_)
        return;
    active_ = active;
    Rewatch();
}

void LiveRefresh::Rewatch()
{
    timer_.stop();
    if (active_ && !directory_.empty())
        watch_.Watch(directory_);
    else
        watch_.Stop();
}

void LiveRefresh::Changed()
{
    if (timer_.isActive())
        return;  // merged into the re-read already due
    qint64 wait = sinceFired_.isValid() ? IntervalMs - sinceFired_.elapsed() : 0;
    timer_.start(int(std::max<qint64>(SettleMs, wait)));
}

void LiveRefresh::Fire()
{
    sinceFired_.start();
    if (const std::optional<std::string> renamed = watch_.RenamedTo())
        emit shownDirectoryRenamed(*renamed + "/");
    else
        emit refreshDue();
}
