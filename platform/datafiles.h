#pragma once

#include <QString>

// The program's data directory: <dir of the executable>/../share/orvanto,
// in the build tree and once installed, whatever the working directory.
QString DataRoot();
// Lets a test point the program at a data directory of its own.
void SetDataRoot(const QString &root);

// Resolves a data file's name as the program has always written it
// (".\bitmaps\sea2.bmp", ".//Bitmaps//Icons//arrow.bmp", "toolbar/top.bmp")
// inside the data directory: separators mapped, letter case matched against
// the files that are there.
QString DataPath(const QString &name);
// The same inside the data directory root; safe on any thread.
QString DataPathUnder(const QString &root, const QString &name);
