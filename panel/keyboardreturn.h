#pragma once

class QWidget;

// Where the keyboard goes when one of the program's windows hides: a window
// may name another window to take it instead of the main window.
class KeyboardReturn {
public:
    virtual ~KeyboardReturn() = default;
    // The window that takes the keyboard when window hides; null: the main window.
    virtual void ReturnKeyboardTo(QWidget &window, QWidget *to) = 0;
};
