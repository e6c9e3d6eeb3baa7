#pragma once

#include <QImage>

// The toolbar picture strips, 16 pixels high, one 16 x 16 picture per button
// in the order of the buttons' image indices.
QImage topToolbarStrip();     // 16 pictures: layouts, camera, render switches, labels, views, previews
QImage bottomToolbarStrip();  // 19 pictures: file commands, sorting, navigation
