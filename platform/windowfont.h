#pragma once

#include <QFont>

// The font of the program's windows and dialogs, the one the forms were laid
// out with on their first platform (MS Sans Serif, 8 points: 11 pixels high
// at 96 dots per inch, about 5 pixels for an average letter). Liberation
// Sans has the letter widths of Arial, which the outline successor of that
// font shares, so every text keeps the width its window gives it. Given in
// pixels, so the windows' fixed sizes and their texts agree at any dpi.
QFont WindowFont();
