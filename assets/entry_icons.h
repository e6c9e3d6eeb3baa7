#pragma once

#include <QImage>

// Pictures of directory entries. The 32 x 32 icons texture the scene's boxes
// and have a transparent surround; the 16 x 16 pictures of the file panel
// have a magenta key colour there instead.
QImage folderIcon();   // closed folder: directories
QImage noteIcon();     // sheet of paper: files
QImage programIcon();  // traffic light: programs

QImage folderPicture();   // directories
QImage upPicture();       // the ".." entry
QImage notePicture();     // files
