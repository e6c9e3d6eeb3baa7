#include "view3d/framepacer.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>
#include <cmath>

namespace {

constexpr double FallbackRefreshRate = 60.0;  // when the screen tells none

bool MayChangeTheScene(const QEvent &event)
{
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return true;
    case QEvent::MouseMove:  // a drag turns the camera; a bare move does not
        return static_cast<const QMouseEvent &>(event).buttons() != Qt::NoButton;
    default:
        return false;
    }
}

}  // namespace

FramePacer::FramePacer(QWindow &window, std::function<bool()> turn) : window_(window), turn_(std::move(turn))
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &FramePacer::Turn);
    clock_.start();
    lastFrameNs_ = -RefreshPeriodNs();
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            Wake();
    });
}

FramePacer::~FramePacer() { qApp->removeEventFilter(this); }

qint64 FramePacer::RefreshPeriodNs() const
{
    const QScreen *screen = window_.screen();
    double rate = screen ? screen->refreshRate() : 0;
    if (!(rate >= 1 && rate <= 1000))
        rate = FallbackRefreshRate;
    return qint64(std::ceil(1e9 / rate));
}

void FramePacer::Wake()
{
    if (timer_.isActive())
        return;
    const qint64 waitNs = lastFrameNs_ + RefreshPeriodNs() - clock_.nsecsElapsed();
    // Rounded up: a frame never comes sooner than a refresh after the last.
    timer_.start(waitNs > 0 ? int((waitNs + 999999) / 1000000) : 0);
}

void FramePacer::Turn()
{
    // Counted from now while the turn runs, since it wakes the pacer for
    // the next frame itself.
    const qint64 previousFrameNs = lastFrameNs_;
    lastFrameNs_ = clock_.nsecsElapsed();
    if (!turn_())
        lastFrameNs_ = previousFrameNs;
}

bool FramePacer::eventFilter(QObject *watched, QEvent *event)
{
    // Each input event reaches the filter once for its window and again
    // for the widget it is handed on to; the window's is enough.
    if (watched->isWindowType() && MayChangeTheScene(*event))
        Wake();
    return QObject::eventFilter(watched, event);
}
