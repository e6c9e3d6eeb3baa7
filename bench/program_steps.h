#pragma once

// Steps a benchmark takes in the running program as a user would.
#include "bench/event_loop.h"
#include "bench/running_program.h"
#include "view3d/glsurface.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <stdexcept>

// Nothing moves but the spin and the sway, so what follows meets a program
// that only draws its frames.
inline void WaitForRest()
{
    if (!WaitFor([] { return !View().Settling(); }, 60000))
        throw std::runtime_error("the scene did not settle");
    RunFor(100);
}

// A key pressed and released on the scene.
inline void PressKey(Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(View().Surface(), &press);
    QCoreApplication::sendEvent(View().Surface(), &release);
}
