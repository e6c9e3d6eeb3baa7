#pragma once

#include <QImage>

// The toolbar picture strips, 16 pixels high, one 16 x 16 picture per button
// in the order of the buttons' image indices.
QImage topToolbarStrip();     // 15 pictures: layouts, camera, render switches, labels, views
QImage bottomToolbarStrip();  // 19 pictures: file commands, sorting, navigation
