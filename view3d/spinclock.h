#pragma once

#include <QElapsedTimer>
#include <cstdint>
#include <functional>

// The time behind the drives' spin and the sway of the boxes: one degree
// per 1/60 s of frames drawn, whatever the display's refresh rate. The time
// while no frame is drawn (another application active, the window off the
// screen) does not count.
class SpinClock {
public:
    static constexpr double DegreesPerSecond = 60.0;

    // The clock reads nowNs, a monotonic time in nanoseconds; by default the
    // system's.
    explicit SpinClock(std::function<int64_t()> nowNs = {});

    // The degrees to turn by for a frame drawn now: the time since the last
    // frame, none for the first frame after a pause.
    float Advance();
    // Frames stop being drawn until the next Advance.
    void Pause() { running_ = false; }

private:
    std::function<int64_t()> nowNs_;
    QElapsedTimer system_;
    int64_t lastNs_ = 0;
    bool running_ = false;
};
