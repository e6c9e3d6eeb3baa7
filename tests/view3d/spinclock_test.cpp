// The spin advances with the time of frames drawn: one degree per 1/60 s
// at any frame rate, nothing for the time no frame was drawn.
#include "view3d/spinclock.h"

#include <gtest/gtest.h>

namespace {

struct SpinClockTest : ::testing::Test {
    int64_t now = 5'000'000'000;
    SpinClock clock{[this] { return now; }};

    void Pass(double seconds) { now += int64_t(seconds * 1e9); }
};

TEST_F(SpinClockTest, OneDegreePerSixtiethOfASecondAtAnyFrameRate)
{
    EXPECT_EQ(clock.Advance(), 0.0f);  // the first frame: no time has passed yet
    for (double rate : {60.0, 144.0, 30.0}) {
        float turned = 0;
        for (int frame = 0; frame < int(rate); ++frame) {
            Pass(1.0 / rate);
            turned += clock.Advance();
        }
        EXPECT_NEAR(turned, 60.0f, 0.01f) << rate << " frames per second";
    }
    Pass(1.0 / 60);
    EXPECT_NEAR(clock.Advance(), 1.0f, 1e-4f);
}

TEST_F(SpinClockTest, TheTimeOfAPauseDoesNotCount)
{
    clock.Advance();
    Pass(0.5);
    EXPECT_NEAR(clock.Advance(), 30.0f, 1e-3f);
    clock.Pause();
    Pass(20.0);
    EXPECT_EQ(clock.Advance(), 0.0f);
    Pass(0.25);
    EXPECT_NEAR(clock.Advance(), 15.0f, 1e-3f);
}

}  // namespace
