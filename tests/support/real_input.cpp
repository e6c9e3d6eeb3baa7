#include "tests/support/real_input.h"

#include <QTest>
#include <dlfcn.h>
#include <initializer_list>
#include <vector>

namespace {

// The few Xlib, XKB and XTest calls, looked up at run time: the program
// links no X library.
struct X11Calls {
    using Display = void;
    Display *(*openDisplay)(const char *) = nullptr;
    unsigned char (*keysymToKeycode)(Display *, unsigned long) = nullptr;
    int (*fakeKeyEvent)(Display *, unsigned, int, unsigned long) = nullptr;
    unsigned (*keysymToModifiers)(Display *, unsigned long) = nullptr;
    int (*lockModifiers)(Display *, unsigned, unsigned, unsigned) = nullptr;
    int (*sync)(Display *, int) = nullptr;
    int (*fakeMotionEvent)(Display *, int, int, int, unsigned long) = nullptr;
    int (*fakeButtonEvent)(Display *, unsigned, int, unsigned long) = nullptr;
    Display *display = nullptr;

    X11Calls()
    {
        void *x11 = dlopen("libX11.so.6", RTLD_NOW);
        void *xtest = dlopen("libXtst.so.6", RTLD_NOW);
        if (!x11 || !xtest)
            return;
        openDisplay = reinterpret_cast<decltype(openDisplay)>(dlsym(x11, "XOpenDisplay"));
        keysymToKeycode = reinterpret_cast<decltype(keysymToKeycode)>(dlsym(x11, "XKeysymToKeycode"));
        keysymToModifiers = reinterpret_cast<decltype(keysymToModifiers)>(dlsym(x11, "XkbKeysymToModifiers"));
        lockModifiers = reinterpret_cast<decltype(lockModifiers)>(dlsym(x11, "XkbLockModifiers"));
        sync = reinterpret_cast<decltype(sync)>(dlsym(x11, "XSync"));
        fakeKeyEvent = reinterpret_cast<decltype(fakeKeyEvent)>(dlsym(xtest, "XTestFakeKeyEvent"));
        fakeMotionEvent = reinterpret_cast<decltype(fakeMotionEvent)>(dlsym(xtest, "XTestFakeMotionEvent"));
        fakeButtonEvent = reinterpret_cast<decltype(fakeButtonEvent)>(dlsym(xtest, "XTestFakeButtonEvent"));
        if (openDisplay && keysymToKeycode && keysymToModifiers && lockModifiers && sync && fakeKeyEvent
            && fakeMotionEvent && fakeButtonEvent)
            display = openDisplay(nullptr);
    }
};

X11Calls &X11()
{
    static X11Calls calls;
    return calls;
}

}  // namespace

namespace {

// Presses the keys in their order and releases them in the reverse one.
bool PressRealKeys(std::initializer_list<unsigned long> keysyms)
{
    X11Calls &x = X11();
    if (!x.display)
        return false;
    std::vector<unsigned> keycodes;
    for (unsigned long keysym : keysyms) {
        keycodes.push_back(x.keysymToKeycode(x.display, keysym));
        if (!keycodes.back())
            return false;
    }
    for (unsigned keycode : keycodes)
        x.fakeKeyEvent(x.display, keycode, 1, 0);
    for (auto keycode = keycodes.rbegin(); keycode != keycodes.rend(); ++keycode)
        x.fakeKeyEvent(x.display, *keycode, 0, 0);
    x.sync(x.display, 0);
    QTest::qWait(50);  // the toolkit reads the events from its own connection
    return true;
}

}  // namespace

bool PressRealKey(unsigned long keysym) { return PressRealKeys({keysym}); }

bool PressRealKeyWith(unsigned long modifierKeysym, unsigned long keysym)
{
    return PressRealKeys({modifierKeysym, keysym});
}

bool TypeRealText(const char *text)
{
    // "*" comes from the keypad, which needs no Shift.
    for (const char *c = text; *c; ++c)
        if (!PressRealKey(*c == '*' ? KeysymKeypadMultiply : (unsigned long)(unsigned char)*c))
            return false;
    return true;
}

bool MoveRealPointer(QPoint screenPoint)
{
    X11Calls &x = X11();
    if (!x.display)
        return false;
    x.fakeMotionEvent(x.display, -1, screenPoint.x(), screenPoint.y(), 0);
    x.sync(x.display, 0);
    QTest::qWait(50);
    return true;
}

bool ClickRealMouse(QPoint screenPoint, unsigned button)
{
    if (!MoveRealPointer(screenPoint))
        return false;
    X11Calls &x = X11();
    x.fakeButtonEvent(x.display, button, 1, 0);
    x.fakeButtonEvent(x.display, button, 0, 0);
    x.sync(x.display, 0);
    QTest::qWait(100);
    return true;
}

bool SetRealButton(bool down, unsigned button)
{
    X11Calls &x = X11();
    if (!x.display)
        return false;
    x.fakeButtonEvent(x.display, button, down ? 1 : 0, 0);
    x.sync(x.display, 0);
    QTest::qWait(50);
    return true;
}

bool SetNumLock(bool on)
{
    constexpr unsigned UseCoreKeyboard = 0x0100;
    X11Calls &x = X11();
    if (!x.display)
        return false;
    unsigned mask = x.keysymToModifiers(x.display, KeysymNumLock);
    if (!mask)
        return false;
    x.lockModifiers(x.display, UseCoreKeyboard, mask, on ? mask : 0);
    x.sync(x.display, 0);
    QTest::qWait(50);
    return true;
}
