#pragma once

#include <QImage>
#include <QPixmap>

// A small picture drawn with transparency: the colour of its bottom-left
// pixel is its background. A null picture stays null.
QPixmap KeyedPicture(const QImage &picture);
