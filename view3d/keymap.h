#pragma once

#include <Qt>
#include <array>

class QKeyEvent;

// The key handlers work with Windows virtual-key numbers (Left 37, Enter 13,
// A..Z 65..90, NUM+ 107, ...). This maps Qt's keys onto them and keeps the
// table of held keys that the keyboard camera reads.

// The virtual-key numbers the handlers use, by their Windows names.
constexpr int VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_SHIFT = 16, VK_CONTROL = 17, VK_MENU = 18,
              VK_ESCAPE = 27, VK_SPACE = 32, VK_PRIOR = 33, VK_NEXT = 34, VK_END = 35, VK_HOME = 36,
              VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40, VK_INSERT = 45, VK_DELETE = 46,
              VK_NUMPAD0 = 96, VK_MULTIPLY = 106, VK_ADD = 107, VK_SUBTRACT = 109, VK_DECIMAL = 110,
              VK_DIVIDE = 111, VK_F1 = 112, VK_F12 = 123, VK_OEM_PLUS = 187, VK_OEM_COMMA = 188,
              VK_OEM_MINUS = 189, VK_OEM_PERIOD = 190;

// Modifier keys of a key or mouse event, as the handlers take them.
enum ShiftFlag : unsigned { ShiftNone = 0, ShiftShift = 1, ShiftAlt = 2, ShiftCtrl = 4 };
using ShiftState = unsigned;
ShiftState ShiftOf(Qt::KeyboardModifiers modifiers);

// The modifiers of a key event, Qt::KeypadModifier included for a key of
// the numeric keypad. Qt's Wayland plugin leaves that modifier out; the
// key's keysym (XKB's, the same as the X server's), which the platform
// plugins give as the native virtual key, tells the keypad there as the X
// one does.
Qt::KeyboardModifiers ModifiersOf(const QKeyEvent &event);

// Virtual-key number of a Qt key; keys of the numeric keypad are told apart
// by Qt::KeypadModifier. 0 for a key without a number.
int VirtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers);

// The held-key table: fed by the main window's key events and the scene
// window's mouse events (auto-repeat is left out by the caller), emptied
// when the keyboard leaves the main window. The keyboard camera reads it as
// its snapshot of the keyboard state.
class HeldKeys {
public:
    void NoteKeyPressed(int virtualKey);
    void NoteKeyReleased(int virtualKey);
    // Shift, Ctrl and Alt as an event reports them held. The events of those
    // keys themselves report the state from before them, so they go through
    // NoteKeyPressed and NoteKeyReleased instead.
    void NoteModifiers(Qt::KeyboardModifiers modifiers);
    void Forget();

    bool KeyHeld(int virtualKey) const;
    bool AnyKeyHeld() const;
    bool CtrlHeld() const { return KeyHeld(VK_CONTROL); }

private:
    std::array<bool, 256> held_{};
};
