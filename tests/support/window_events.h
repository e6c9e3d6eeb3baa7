#pragma once

#include <functional>

class QWidget;

// Runs then once, from the event loop that is running at that moment (a
// modal dialog's own, say), soon after the next top-level window other than
// a main window (the program has one) has shown.
void WhenAWindowShows(std::function<void(QWidget &window)> then);

// Runs then once on the modal window that opens next, from inside its own
// event loop, as soon as it is visible.
void WhenModalShown(std::function<void(QWidget *modal)> then);
