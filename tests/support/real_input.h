#pragma once

#include <QPoint>

// Key presses and clicks made by the X server itself (the XTest extension),
// as a real keyboard and mouse make them: keys go to the window that has
// the X input focus, clicks to the window under the pointer, through the
// toolkit's whole handling, NumLock state included. Each returns false when
// the display offers no such way.

// Presses and releases the key that carries the keysym (X11 keysym codes,
// e.g. 0xFFAB for the keypad's plus).
bool PressRealKey(unsigned long keysym);
// Holds the modifier key down while the key is pressed and released, as
// Alt+D is typed (modifier: e.g. 0xFFE9, the left Alt).
bool PressRealKeyWith(unsigned long modifierKeysym, unsigned long keysym);
// Types lower-case letters, digits, "*" and ".", key by key, to the
// window that has the keyboard.
bool TypeRealText(const char *text);
// Moves the pointer to a point of the screen.
bool MoveRealPointer(QPoint screenPoint);
// Moves the pointer to a point of the screen and clicks the left button
// (button 1) or another one (3 is the right button).
bool ClickRealMouse(QPoint screenPoint, unsigned button = 1);
// Presses a button of the mouse where the pointer is, or lets it go, as a
// drag does.
bool SetRealButton(bool down, unsigned button = 1);
// Locks or unlocks NumLock.
bool SetNumLock(bool on);

constexpr unsigned long KeysymKeypadAdd = 0xFFAB, KeysymKeypadSubtract = 0xFFAD, KeysymKeypadMultiply = 0xFFAA,
                        KeysymRight = 0xFF53, KeysymLeft = 0xFF51, KeysymDown = 0xFF54, KeysymReturn = 0xFF0D,
                        KeysymEscape = 0xFF1B, KeysymBackSpace = 0xFF08, KeysymF1 = 0xFFBE, KeysymKeypadEnter = 0xFF8D, KeysymNumLock = 0xFF7F,
                        KeysymAltLeft = 0xFFE9, KeysymF4 = 0xFFC1, KeysymF7 = 0xFFC4, KeysymDelete = 0xFFFF,
                        KeysymControlLeft = 0xFFE3;
