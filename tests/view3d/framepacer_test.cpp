// The frame pacer: a turn that drew nothing (the program not yet active,
// the window not yet exposed) holds the next turn back by nothing, so the
// first frame comes as soon as it can be drawn.
#include "view3d/framepacer.h"

#include <QCoreApplication>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// Runs the event loop without waiting until the pacer has turned `turns`
// times or it has been given `rounds` chances.
void RunWithoutWaiting(const int &turns, int wanted, int rounds = 20)
{
    for (int i = 0; i < rounds && turns < wanted; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

TEST(FramePacer, ATurnThatDrewNothingDoesNotHoldTheNextBack)
{
    QWindow window;
    int turns = 0;
    // The first turn draws nothing (as before the program is active); the
    // next is asked for from outside, as the activation does.
    FramePacer pacer(window, [&] { return ++turns > 1; });
    pacer.Wake();
    RunWithoutWaiting(turns, 1);
    ASSERT_EQ(turns, 1);
    pacer.Wake();
    RunWithoutWaiting(turns, 2);
    EXPECT_EQ(turns, 2) << "the turn after one that drew nothing waited for a refresh";
}

}  // namespace
