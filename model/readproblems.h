#pragma once

#include "platform/dirsearch.h"

#include <QStringList>
#include <string>

// The log lines that tell why a directory read shows less than the
// directory holds: it could not be opened, its entries' details could not
// be read, or the reading stopped before the end. Each names the path and
// the reason in words; none for a complete read or a drive that is not
// ready (the caller reports that).
QStringList ReadProblemLines(const std::string &path, const platform::DirectorySnapshot &snapshot);

// The reason an errno value gives, in words for the log.
QString ReasonInWords(int err);
