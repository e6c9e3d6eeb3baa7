#include "view3d/keymap.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

TEST(KeyMap, QtKeysGetTheirVirtualKeyNumbers)
{
    struct Case {
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        int virtualKey;
    };
    const Qt::KeyboardModifiers none, keypad = Qt::KeypadModifier, ctrl = Qt::ControlModifier;
    const Case cases[] = {
        {Qt::Key_Left, none, 37},       {Qt::Key_Up, none, 38},         {Qt::Key_Right, none, 39},
        {Qt::Key_Down, none, 40},       {Qt::Key_Return, none, 13},     {Qt::Key_Enter, keypad, 13},
        {Qt::Key_Backspace, none, 8},   {Qt::Key_Insert, none, 45},     {Qt::Key_Delete, none, 46},
        {Qt::Key_Home, none, 36},       {Qt::Key_End, none, 35},        {Qt::Key_PageUp, none, 33},
        {Qt::Key_PageDown, none, 34},   {Qt::Key_A, none, 65},          {Qt::Key_Z, ctrl, 90},
        {Qt::Key_0, none, 48},          {Qt::Key_9, none, 57},          {Qt::Key_Plus, keypad, 107},
        {Qt::Key_Minus, keypad, 109},   {Qt::Key_Asterisk, keypad, 106}, {Qt::Key_Plus, keypad | ctrl, 107},
        {Qt::Key_Control, ctrl, 17},    {Qt::Key_Shift, none, 16},      {Qt::Key_Comma, none, 188},
        {Qt::Key_Period, none, 190},    {Qt::Key_F1, none, 112},        {Qt::Key_F12, none, 123},
        {Qt::Key_5, keypad, 101},       {Qt::Key_Left, keypad, 37},     {Qt::Key_Plus, none, 187},
        {Qt::Key_Minus, none, 189},     {Qt::Key_Escape, none, 27},     {Qt::Key_Space, none, 32},
        {Qt::Key_Eacute, none, 0},      {Qt::Key_F13, none, 0},         {Qt::Key_unknown, none, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(VirtualKeyOf(c.qtKey, c.modifiers), c.virtualKey) << std::hex << c.qtKey;
}

// A key of the keypad is told by its keysym where the platform gives none
// of the keypad modifier (Wayland), and by the modifier where it gives no
// keysym (events made by the program itself).
TEST(KeyMap, KeypadKeysAreToldByTheirKeysymOrTheirModifier)
{
    struct Case {
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        quint32 keysym;
        Qt::KeyboardModifiers expected;
    };
    const Qt::KeyboardModifiers none, keypad = Qt::KeypadModifier, shift = Qt::ShiftModifier;
    const Case cases[] = {
        {Qt::Key_Plus, none, 0xFFAB, keypad},          // KP_Add
        {Qt::Key_Minus, none, 0xFFAD, keypad},         // KP_Subtract
        {Qt::Key_Asterisk, shift, 0xFFAA, keypad | shift},  // KP_Multiply
        {Qt::Key_Space, none, 0xFF80, keypad},         // KP_Space, the first
        {Qt::Key_9, none, 0xFFB9, keypad},             // KP_9, the last
        {Qt::Key_Left, none, 0xFF96, keypad},          // KP_Left, NumLock off
        {Qt::Key_Plus, shift, 0x2B, shift},            // the main keys' plus
        {Qt::Key_Equal, none, 0xFFBD, none},           // KP_Equal, as X leaves it
        {Qt::Key_NumLock, none, 0xFF7F, none},
        {Qt::Key_Right, none, 0xFF53, none},
        {Qt::Key_Plus, keypad, 0, keypad},
        {Qt::Key_Plus, none, 0, none},
    };
    for (const Case &c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.qtKey, c.modifiers, 0, c.keysym, 0);
        EXPECT_EQ(ModifiersOf(event), c.expected) << std::hex << c.keysym;
    }
    const QKeyEvent addOnWayland(QEvent::KeyPress, Qt::Key_Plus, none, 0, 0xFFAB, 0);
    EXPECT_EQ(VirtualKeyOf(addOnWayland.key(), ModifiersOf(addOnWayland)), 107);
}

TEST(KeyMap, HeldKeysFollowPressAndReleaseUntilForgotten)
{
    HeldKeys keys;
    keys.NoteKeyPressed(VK_LEFT);
    keys.NoteKeyPressed(VK_ADD);
    EXPECT_TRUE(keys.KeyHeld(VK_LEFT));
    EXPECT_TRUE(keys.KeyHeld(VK_ADD));
    EXPECT_FALSE(keys.KeyHeld(VK_RIGHT));
    keys.NoteKeyReleased(VK_LEFT);
    EXPECT_FALSE(keys.KeyHeld(VK_LEFT));
    EXPECT_TRUE(keys.KeyHeld(VK_ADD));
    keys.Forget();
    EXPECT_FALSE(keys.KeyHeld(VK_ADD));
    // Numbers outside the table are no keys.
    keys.NoteKeyPressed(0);
    keys.NoteKeyPressed(300);
    EXPECT_FALSE(keys.KeyHeld(0));
    EXPECT_FALSE(keys.KeyHeld(300));
    EXPECT_FALSE(keys.KeyHeld(-1));
}

TEST(KeyMap, ModifiersFollowTheStateTheEventsReport)
{
    HeldKeys keys;
    keys.NoteModifiers(Qt::ControlModifier | Qt::ShiftModifier | Qt::KeypadModifier);
    EXPECT_TRUE(keys.CtrlHeld());
    EXPECT_TRUE(keys.KeyHeld(VK_SHIFT));
    EXPECT_FALSE(keys.KeyHeld(VK_MENU));
    keys.NoteModifiers(Qt::AltModifier);
    EXPECT_FALSE(keys.CtrlHeld());
    EXPECT_FALSE(keys.KeyHeld(VK_SHIFT));
    EXPECT_TRUE(keys.KeyHeld(VK_MENU));
    keys.NoteKeyPressed(VK_CONTROL);  // the Ctrl key's own press
    EXPECT_TRUE(keys.CtrlHeld());
    keys.Forget();
    EXPECT_FALSE(keys.CtrlHeld());
    EXPECT_FALSE(keys.KeyHeld(VK_MENU));
}

} // namespace
