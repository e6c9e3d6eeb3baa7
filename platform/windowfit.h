#pragma once

#include <QSize>

// The client size a window gets where `room` is what the screen's available
// area leaves for its client (after the window frame and the menu bar): the
// wanted size where it fits, else the largest size of the same proportions
// that fits. Sizes are the toolkit's logical pixels, so a dense screen
// scales them up and has proportionally less room.
QSize FitClientSize(QSize wanted, QSize room);
