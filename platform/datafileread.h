#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Reads one of the program's data files (a picture, a glyph file) whole,
// up to maxBytes. The file is opened without blocking and refused unless
// it is a regular file, so a FIFO, a device or a socket put in its place
// fails like a missing file instead of hanging whoever reads it. Nothing
// when the file cannot be opened, is not a regular file or fails to read.
std::optional<QByteArray> ReadDataFile(const QString &path, qint64 maxBytes);

// Pictures of the program's data are far smaller; a larger file is read to
// this bound, which its decoding then refuses.
constexpr qint64 MaxPictureFileBytes = qint64(64) << 20;
