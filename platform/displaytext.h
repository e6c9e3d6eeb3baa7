#pragma once

#include <QString>
#include <string>

// Names and paths as the windows show them. Bytes are decoded as UTF-8
// (a byte that is not becomes the replacement mark), and every character
// that would steer the text instead of showing in it (bidirectional
// controls such as U+202E, zero-width and other invisible format
// characters, line breaks and other control characters) is replaced by a
// visible mark, so a name always reads as the characters it holds.
QString DisplayText(const std::string &bytes);
QString VisibleText(const QString &text);
