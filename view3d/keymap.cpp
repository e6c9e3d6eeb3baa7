#include "view3d/keymap.h"

#include <QKeyEvent>
#include <algorithm>
#include <array>

namespace {

struct KeyPair {
    int qtKey;
    int virtualKey;
};

constexpr std::array<KeyPair, 24> MainKeys = {{
    {Qt::Key_Backspace, VK_BACK},  {Qt::Key_Tab, VK_TAB},         {Qt::Key_Return, VK_RETURN},
    {Qt::Key_Enter, VK_RETURN},    {Qt::Key_Shift, VK_SHIFT},     {Qt::Key_Control, VK_CONTROL},
    {Qt::Key_Alt, VK_MENU},        {Qt::Key_Escape, VK_ESCAPE},   {Qt::Key_Space, VK_SPACE},
    {Qt::Key_PageUp, VK_PRIOR},    {Qt::Key_PageDown, VK_NEXT},   {Qt::Key_End, VK_END},
    {Qt::Key_Home, VK_HOME},       {Qt::Key_Left, VK_LEFT},       {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT},     {Qt::Key_Down, VK_DOWN},       {Qt::Key_Insert, VK_INSERT},
    {Qt::Key_Delete, VK_DELETE},   {Qt::Key_Plus, VK_OEM_PLUS},   {Qt::Key_Equal, VK_OEM_PLUS},
    {Qt::Key_Comma, VK_OEM_COMMA}, {Qt::Key_Minus, VK_OEM_MINUS}, {Qt::Key_Period, VK_OEM_PERIOD},
}};

// Keys that have a number of their own on the numeric keypad; the keypad's
// navigation keys (NumLock off) share the numbers of the main keys.
constexpr std::array<KeyPair, 7> KeypadKeys = {{
    {Qt::Key_Asterisk, VK_MULTIPLY}, {Qt::Key_Plus, VK_ADD},      {Qt::Key_Minus, VK_SUBTRACT},
    {Qt::Key_Period, VK_DECIMAL},    {Qt::Key_Comma, VK_DECIMAL}, {Qt::Key_Slash, VK_DIVIDE},
    {Qt::Key_Enter, VK_RETURN},
}};

template <std::size_t N>
int Lookup(const std::array<KeyPair, N> &table, int qtKey)
{
    for (const KeyPair &pair : table)
        if (pair.qtKey == qtKey)
            return pair.virtualKey;
    return 0;
}

// The keysyms of the numeric keypad, XK_KP_Space to XK_KP_9, the range in
// which the X platform plugin sets Qt::KeypadModifier.
constexpr quint32 FirstKeypadKeysym = 0xFF80, LastKeypadKeysym = 0xFFB9;

bool InTable(int virtualKey) { return virtualKey > 0 && virtualKey < 256; }

} // namespace

ShiftState ShiftOf(Qt::KeyboardModifiers modifiers)
{
    ShiftState shift = ShiftNone;
    if (modifiers.testFlag(Qt::ShiftModifier))
        shift |= ShiftShift;
    if (modifiers.testFlag(Qt::AltModifier))
        shift |= ShiftAlt;
    if (modifiers.testFlag(Qt::ControlModifier))
        shift |= ShiftCtrl;
    return shift;
}

Qt::KeyboardModifiers ModifiersOf(const QKeyEvent &event)
{
    const quint32 keysym = event.nativeVirtualKey();
    if (keysym >= FirstKeypadKeysym && keysym <= LastKeypadKeysym)
        return event.modifiers() | Qt::KeypadModifier;
    return event.modifiers();
}

int VirtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return keypad ? VK_NUMPAD0 + (qtKey - Qt::Key_0) : '0' + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return 'A' + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return VK_F1 + (qtKey - Qt::Key_F1);
    if (keypad) {
        if (const int key = Lookup(KeypadKeys, qtKey))
            return key;
    }
    return Lookup(MainKeys, qtKey);
}

void HeldKeys::NoteKeyPressed(int virtualKey)
{
    if (InTable(virtualKey))
        held_[size_t(virtualKey)] = true;
}

void HeldKeys::NoteKeyReleased(int virtualKey)
{
    if (InTable(virtualKey))
        held_[size_t(virtualKey)] = false;
}

void HeldKeys::Forget()
{
    held_.fill(false);
}

void HeldKeys::NoteModifiers(Qt::KeyboardModifiers modifiers)
{
    held_[VK_SHIFT] = modifiers.testFlag(Qt::ShiftModifier);
    held_[VK_CONTROL] = modifiers.testFlag(Qt::ControlModifier);
    held_[VK_MENU] = modifiers.testFlag(Qt::AltModifier);
}

bool HeldKeys::KeyHeld(int virtualKey) const
{
    return InTable(virtualKey) && held_[size_t(virtualKey)];
}

bool HeldKeys::AnyKeyHeld() const
{
    return std::ranges::any_of(held_, [](bool held) { return held; });
}
