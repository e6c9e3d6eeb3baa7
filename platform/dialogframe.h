#pragma once

#include <Qt>

class QMessageBox;

// How the program's dialogs are framed by the window manager, as a
// single-line border with only the close button: a title, no minimise or
// maximise button, no resizing; made with an owner, they are transient for
// it (kept above it, and iconified and restored with it).
constexpr Qt::WindowFlags DialogWindowFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// A message box framed as the dialogs are, and wide enough that the title
// bar shows its whole title beside the close button.
void FrameMessageBox(QMessageBox &box);
