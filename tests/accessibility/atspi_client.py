#!/usr/bin/env python3
"""A screen reader's view of a running program, read over AT-SPI (D-Bus).

Usage: atspi_client.py APP_NAME COMMAND...
  tree                       prints every object: depth, role, name, description
  current LIST_NAME          prints the name and description of the focused
                             (or only) child of the list named LIST_NAME
  press ROLE NAME KEY...     clicks the middle of the object of that role and
                             name (giving its window the keyboard), then
                             presses and releases each key (X keysym names)
                             through the X server's XTest extension
Waits up to 20 s for the program to appear on the accessibility bus.
"""
import sys
import time

import dbus

ACCESSIBLE = "org.a11y.atspi.Accessible"
PROPERTIES = "org.freedesktop.DBus.Properties"
STATE_FOCUSED = 12  # ATSPI_STATE_FOCUSED


def a11y_bus():
    session = dbus.SessionBus()
    address = session.get_object("org.a11y.Bus", "/org/a11y/bus").GetAddress(dbus_interface="org.a11y.Bus")
    return dbus.bus.BusConnection(str(address))


class Node:
    def __init__(self, bus, name, path):
        self.bus, self.name, self.path = bus, str(name), str(path)
        self.obj = bus.get_object(self.name, self.path, introspect=False)

    def prop(self, key):
        return str(self.obj.Get(ACCESSIBLE, key, dbus_interface=PROPERTIES))

    def role(self):
        return str(self.obj.GetRoleName(dbus_interface=ACCESSIBLE))

    def children(self):
        return [Node(self.bus, n, p) for n, p in self.obj.GetChildren(dbus_interface=ACCESSIBLE)]

    def focused(self):
        states = self.obj.GetState(dbus_interface=ACCESSIBLE)
        return bool(int(states[0]) & (1 << STATE_FOCUSED))

    def walk(self, depth=0):
        yield depth, self
        for child in self.children():
            yield from child.walk(depth + 1)


def application(bus, app_name):
    root = Node(bus, "org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root")
    deadline = time.time() + 20
    while time.time() < deadline:
        for app in root.children():
            try:
                if app.prop("Name") == app_name and app.children():
                    return app
            except dbus.DBusException:
                pass
        time.sleep(0.2)
    sys.exit(f"atspi_client: no application {app_name!r} on the accessibility bus")


def press(node, keys):
    import ctypes
    x, y, w, h = node.obj.GetExtents(dbus.UInt32(0), dbus_interface="org.a11y.atspi.Component")
    xlib = ctypes.cdll.LoadLibrary("libX11.so.6")
    xtest = ctypes.cdll.LoadLibrary("libXtst.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    display = ctypes.c_void_p(xlib.XOpenDisplay(None))
    xtest.XTestFakeMotionEvent(display, 0, int(x + w // 2), int(y + h // 2), 0)
    xtest.XTestFakeButtonEvent(display, 1, 1, 0)
    xtest.XTestFakeButtonEvent(display, 1, 0, 0)
    xlib.XFlush(display)
    time.sleep(0.5)
    for key in keys:
        code = xlib.XKeysymToKeycode(display, xlib.XStringToKeysym(key.encode()))
        xtest.XTestFakeKeyEvent(display, code, 1, 0)
        xtest.XTestFakeKeyEvent(display, code, 0, 0)
        xlib.XFlush(display)
        time.sleep(0.5)


def main():
    app_name, command = sys.argv[1], sys.argv[2]
    bus = a11y_bus()
    app = application(bus, app_name)
    if command == "tree":
        for depth, node in app.walk():
            print(f"{depth}\t{node.role()}\t{node.prop('Name')}\t{node.prop('Description')}")
    elif command == "current":
        for _, node in app.walk():
            if node.role() == "list" and node.prop("Name") == sys.argv[3]:
                children = node.children()
                chosen = next((c for c in children if c.focused()), children[0] if children else None)
                if chosen is None:
                    sys.exit("atspi_client: the list has no child")
                print(chosen.prop("Name"))
                print(chosen.prop("Description"))
                return
        sys.exit(f"atspi_client: no list named {sys.argv[3]!r}")
    elif command == "press":
        role, name = sys.argv[3], sys.argv[4]
        for _, node in app.walk():
            if node.role() == role and node.prop("Name") == name:
                press(node, sys.argv[5:])
                return
        sys.exit(f"atspi_client: no {role} named {name!r}")


if __name__ == "__main__":
    main()
