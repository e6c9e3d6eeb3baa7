#pragma once

#include <QString>

// A hint that shows as the plain text it is, even when it looks like markup.
QString PlainHint(const QString &text);
