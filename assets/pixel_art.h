#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>

#include <functional>
#include <vector>

// Crisp 16 x 16 pictures for the toolbars and the file panel, drawn pixel by
// pixel without antialiasing. Their background is the key colour magenta: the
// program shows those pixels transparent (every picture's bottom-left pixel
// holds the key).
inline const QColor kTransparentKey(255, 0, 255);
constexpr int kPictureSize = 16;

namespace palette {
inline const QColor black(0, 0, 0);
inline const QColor darkGrey(96, 96, 104);
inline const QColor grey(176, 176, 184);
inline const QColor lightGrey(224, 224, 230);
inline const QColor white(255, 255, 255);
inline const QColor navy(0, 40, 140);
inline const QColor blue(40, 110, 230);
inline const QColor lightBlue(150, 200, 255);
inline const QColor red(220, 30, 30);
inline const QColor darkRed(140, 10, 10);
inline const QColor green(20, 150, 40);
inline const QColor lightGreen(110, 220, 110);
inline const QColor yellow(255, 220, 60);
inline const QColor darkYellow(190, 140, 20);
} // namespace palette

using PictureDrawing = std::function<void(QPainter&)>;

// A keyed picture of one 16 x 16 drawing.
QImage smallPicture(const PictureDrawing& drawing);

// The drawings side by side in one strip 16 pixels high.
QImage pictureStrip(const std::vector<PictureDrawing>& drawings);

// Drawing primitives; lines include both end pixels.
void line(QPainter& p, QPoint from, QPoint to, QColor colour);
void dot(QPainter& p, QPoint at, QColor colour);
void box(QPainter& p, QRect bounds, QColor fill, QColor outline);
void polygon(QPainter& p, const QPolygon& corners, QColor fill, QColor outline);

// Shapes shared by several pictures.
void folder(QPainter& p, QRect bounds);           // closed yellow folder
void page(QPainter& p, QRect bounds);             // sheet with a folded corner and text lines
void upArrow(QPainter& p);                        // bent "one level up" arrow
void arrow(QPainter& p, QPoint tip, int direction, QColor fill);  // direction 0 left, 1 down, 2 up, 3 right
void attributeTicks(QPainter& p);                 // three check boxes
