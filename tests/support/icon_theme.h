#pragma once

#include <QColor>
#include <string>
#include <vector>

// An icon theme of the test's own: folder root/name/ with an index and a
// 32×32 icon of one colour for each name, so that no icon of the machine
// is seen. root ends in "/".
void DrawIconTheme(const std::string &root, const std::string &name, const std::vector<std::string> &icons,
                   QColor colour);
