#pragma once

#include <QCursor>

class TForma;

// The main window's cursor. The scene is a native window of its own, so it
// gets the same cursor, or the cursor would not change over the scene.
void SetFormCursor(TForma &form, const QCursor &cursor);

// Shows the hourglass on the main window while it lives, then the cursor
// the window had before.
class HourglassCursor {
public:
    explicit HourglassCursor(TForma &form);
    ~HourglassCursor();
    HourglassCursor(const HourglassCursor &) = delete;
    HourglassCursor &operator=(const HourglassCursor &) = delete;

private:
    TForma &form_;
    QCursor previous_;
};
