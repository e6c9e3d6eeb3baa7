#pragma once

#include <functional>

class QWidget;

// Runs then once, from the event loop that is running at that moment (a
// modal dialog's own, say), soon after the next top-level window other than
// the main window has shown.
void WhenAWindowShows(std::function<void(QWidget &window)> then);
