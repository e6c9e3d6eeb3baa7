// A window's client size fitted into the room the screen leaves.
#include "platform/windowfit.h"

#include <gtest/gtest.h>

namespace {

struct FitCase {
    QSize wanted, room, fitted;
};

TEST(FitClientSize, KeepsWhatFitsAndScalesTheRestDownInProportion)
{
    const FitCase cases[] = {
        {{1024, 768}, {1920, 1150}, {1024, 768}},  // fits: unchanged
        {{1024, 768}, {1024, 768}, {1024, 768}},   // fits exactly
        {{1024, 768}, {800, 450}, {600, 450}},     // the height limits
        {{1920, 1050}, {960, 1000}, {960, 525}},   // the width limits
        {{1600, 1200}, {1599, 2000}, {1599, 1199}},  // rounded down, never past the room
        {{640, 480}, {0, 0}, {1, 1}},              // no room: the smallest window
    };
    for (const FitCase &c : cases) {
        const QSize fitted = FitClientSize(c.wanted, c.room);
        EXPECT_EQ(fitted, c.fitted) << c.wanted.width() << "x" << c.wanted.height() << " in " << c.room.width()
                                    << "x" << c.room.height();
        if (c.room.width() > 0) {
            EXPECT_LE(fitted.width(), c.room.width());
            EXPECT_LE(fitted.height(), c.room.height());
        }
    }
}

}  // namespace
