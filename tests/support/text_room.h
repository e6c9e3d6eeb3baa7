#pragma once

#include <string>
#include <vector>

class QWidget;

// Every text a window shows in its labels, check boxes, buttons and group
// box titles, measured with the font of the widget that shows it against
// the room that widget gives it, on one line; and every such widget against
// the room its parent gives it. One line per text that would be cut,
// wrapped or lie partly outside; none when all show whole.
std::vector<std::string> TextsThatDoNotFit(const QWidget &window);
