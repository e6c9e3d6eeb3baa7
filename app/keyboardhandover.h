#pragma once

#include "panel/keyboardreturn.h"

#include <QObject>

class QWidget;
class TForma;

// Which window has the keyboard, as a window manager decides it and also
// where there is none: a window of the program that shows (a dialog, a
// message box, a help window, the file panel) takes the keyboard, unless
// it is shown without activating; when it hides while it has the keyboard,
// the keyboard goes back to the main window and so to the scene; a click
// into one of the program's windows gives that window the keyboard.
// Without this, the keyboard would go to no window when a dialog closes,
// and the application would fall inactive. A window may name another one
// of the program's windows to take the keyboard after it instead of the
// main window (ReturnKeyboardTo).
class KeyboardHandover : public QObject, public KeyboardReturn {
public:
    explicit KeyboardHandover(TForma &form);
    ~KeyboardHandover() override;

    void ReturnKeyboardTo(QWidget &window, QWidget *to) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TForma &form_;
    QObject *lastActive_ = nullptr;  // the window that had the keyboard last
};
