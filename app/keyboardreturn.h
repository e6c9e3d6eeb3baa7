#pragma once

#include <QObject>

class TForma;

// Gives the keyboard back to the main window, and so to the scene, when
// one of the program's other windows (the file panel, the dialogs, the help
// windows, the about box, message boxes) closes while it has the keyboard.
// Without a window manager nothing else would: the keyboard would go to no
// window and the application would fall inactive. For the same reason a
// click into one of the program's windows gives that window the keyboard,
// as a window manager does.
class KeyboardReturn : public QObject {
public:
    explicit KeyboardReturn(TForma &form);
    ~KeyboardReturn() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TForma &form_;
};
