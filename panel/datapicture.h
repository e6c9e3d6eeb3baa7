#pragma once

#include <QImage>
#include <QString>

// A picture of the program's data (the toolbar's buttons, the about box)
// by its data file name; a null image when the file is missing, is not a
// regular file or is not a picture.
QImage ReadDataPicture(const QString &name);
