#pragma once

#include <QKeySequence>
#include <QObject>
#include <vector>

class QAction;
class TForma;

// The main window's shortcuts on keys of the numeric keypad (NUM +, NUM -,
// NUM *). Qt's shortcut matching loses the keypad of key events that come
// from the X server, with NumLock on and off, and Qt's Wayland plugin marks
// no key as the keypad's (ModifiersOf tells it by the keysym), so these
// keys are matched here, where Qt matches its own, for the main window and
// the file panel (where the file commands' keys work as well). Their menu
// items carry no shortcut of their own: the captions write the key
// ("NUM +") already.
class KeypadShortcuts : public QObject {
public:
    explicit KeypadShortcuts(TForma &form);
    ~KeypadShortcuts() override;

    // Whether the shortcut is on the keypad; if so, action is triggered by it.
    bool Add(const QKeySequence &shortcut, QAction *action);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Binding {
        int key;
        QAction *action;
    };
    TForma &form_;
    std::vector<Binding> bindings_;
};
