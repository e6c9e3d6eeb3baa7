#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <functional>

// Running the program's event loop from a benchmark.

// Lets the program run as it would on a desktop for a while: the event
// loop sleeps until something is due.
inline void RunFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// Handles events until done() holds, asking after every few milliseconds
// of them; false when the time ran out first. It keeps the processor busy:
// not for the phases whose processor time is measured.
inline bool WaitFor(const std::function<bool()> &done, int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}
