#pragma once

#include "tests/support/scratch_dir.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <gtest/gtest.h>
#include <optional>

class QWidget;

// The program as a client of a Wayland compositor of the test's own
// (weston, started by tests/support/with_weston.sh): the compositor's
// screen as its screenshooter grabs it, and, where weston has a seat (its
// X11 back end), real keys and clicks through weston's X window.

bool OnWayland();

// weston's window on the X screen, where weston runs in one with a seat;
// none where it runs headless.
std::optional<QRect> SeatWindow();

// The compositor's screen in its device pixels; a null image where
// weston-screenshooter could not grab it.
QImage GrabScreen();

// Moves the real pointer onto a point of a widget, the top left corner of
// its window being at windowCorner on the compositor's screen, until the
// program has seen it there (the compositor then has its pointer on the
// program's window); false where it never did.
bool PointAtOnCompositor(QPoint windowCorner, const QWidget &widget, QPoint local);
// A real click there, once the pointer is there.
bool ClickOnWindow(QPoint windowCorner, const QWidget &widget, QPoint local);
// A real drag from there by a distance in the compositor's device pixels:
// the button goes down there and comes up at the end.
bool DragOnWindow(QPoint windowCorner, const QWidget &widget, QPoint local, QPoint distance);
// The same click on a widget of the main window, the scene window's top left
// corner being at sceneCorner on the compositor's screen.
bool ClickOnCompositor(QPoint sceneCorner, const QWidget &widget, QPoint local);

// Whether the compositor has given the main window the keyboard and the
// program has read its view again, as it does on every return of the
// keyboard (placing the camera anew).
bool ProgramHasTheKeyboard();
// Waits until it has.
bool MainWindowHasTheKeyboard();

// A fresh program on the compositor with a scratch directory; skipped under
// any other platform.
struct WaylandDesktop : ::testing::Test {
    ScratchDir dir;

    void SetUp() override;
    void TearDown() override;

    // The scene window's top left corner on the compositor's screen, in
    // device pixels, found by a still frame shown there.
    std::optional<QPoint> SceneOnScreen();
    // A window's top left corner there, found by its picture as the
    // program draws it.
    std::optional<QPoint> WindowOnScreen(QWidget &window);

private:
    std::optional<QPoint> FindWhenShown(const QImage &picture);
};

// The same on a compositor with a seat, showing a directory of six files,
// "a" to "f"; skipped on a headless one.
struct WaylandSeat : WaylandDesktop {
    void SetUp() override;

    // A real click on the path panel, which gives the program the keyboard
    // and, with it, the compositor's selection; whether it has them.
    bool TakeTheKeyboard();

    // A real click on the scene at an entry's place, the camera standing
    // still in front of it, once the program has the keyboard and the
    // entries stand still; whether the scene was found on the screen and
    // the click picked there.
    bool ClickEntry(int index);
};
