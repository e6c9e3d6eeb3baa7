#pragma once

#include <QImage>

// The 128 x 128 textures of the scene. The scene tints them with the current
// colour, so they keep to light and middle tones.

// Sky: clouds and stars, tiling seamlessly around the sky sphere.
QImage skyTexture();

// Front and back of a removable drive: a 3.5" floppy disk.
QImage floppyFrontTexture();

// The four narrow sides of the floppy: plastic edge with the seam of its shells.
QImage floppySideTexture();

// Fixed drives: a hard disk seen from above, platter and head arm.
QImage hardDriveTexture();

// CD-ROM drives: a disc filling the square, its centre at the texture's
// centre and its rim at the edges, as a GLU disk maps its texture.
QImage cdTexture();
