#pragma once

#include <QObject>

class TForma;

// The keyboard of the main window. Whenever the main window is active and
// no edit field, list or dialog has the keyboard, the keys of the keyboard
// navigation and the keyboard camera reach their handlers, whichever part
// of the window (the scene, a toolbar, the menu bar, the status bar) was
// clicked last and however the window became active. The held-key table
// follows the same keys and is emptied whenever the keyboard leaves the
// main window. While a menu is open, or the menu bar is walked with the
// keys, every key is the menu's.
class MainWindowKeys : public QObject {
public:
    explicit MainWindowKeys(TForma &form);
    ~MainWindowKeys() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool OwnsTheKeyboard(const QObject *receiver) const;

    TForma &form_;
};
