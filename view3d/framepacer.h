#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

class QWindow;

// Paces the frame loop to the display: a frame at most once per refresh of
// the screen the scene window is on, and no turn at all while asleep. A
// turn tells whether it drew a frame; one that drew none (the application
// not yet active, the window not yet exposed) holds the next turn back by
// nothing, so that the first frame comes as soon as it can be drawn. It
// sleeps after every turn; the turn wakes it again while frames are drawn,
// and any input to the application (keys, buttons, the wheel, a drag)
// wakes it, since input may change what the scene shows.
class FramePacer : public QObject {
public:
    FramePacer(QWindow &window, std::function<bool()> turn);
    ~FramePacer() override;

    // A turn at the next refresh, or at once when the last frame is a whole
    // refresh ago. Waking an awake pacer changes nothing.
    void Wake();
    bool Awake() const { return timer_.isActive(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Turn();
    qint64 RefreshPeriodNs() const;

    QWindow &window_;
    std::function<bool()> turn_;
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 lastFrameNs_;  // when the turn that drew the last frame began
};
