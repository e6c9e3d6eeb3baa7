#pragma once

#include <Qt>

class DrawnFrame;
class QMessageBox;
class QWidget;

// How the program's dialogs are framed by the window manager, as a
// single-line border with only the close button: a title, no minimise or
// maximise button, no resizing; made with an owner, they are transient for
// it (kept above it, and iconified and restored with it).
constexpr Qt::WindowFlags DialogWindowFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// Whether the toolkit would draw the windows' title bars itself, whatever a
// dialog's flags ask (Qt's Wayland plugin, where the compositor leaves the
// frames to its clients, draws minimise and maximise buttons on every
// window). Told by a framed window on the screen where there is one; else
// by the platform and the plugin's switch that turns its frames off.
bool ToolkitDrawsTitleBars();

// Where the toolkit would draw the title bar itself, the window, not yet
// shown, asks for no frame and gets one of the program's own (DrawnFrame),
// its client area kept: the window grows by the frame and its contents
// move inside it (a layout by the window's contents margins, controls
// placed by hand one by one). The frame, once drawn, stays; elsewhere the
// window manager frames the window by its flags. Returns the drawn frame,
// or null where the window has none.
DrawnFrame *DrawFrameWhereNeeded(QWidget &window);

// A window framed as a dialog: where needed, it gets its drawn frame right
// before it first shows, when the main window tells how windows are framed.
template <class Window>
class FramedWindow : public Window {
public:
    using Window::Window;

    void setVisible(bool visible) override
    {
        if (visible)
            DrawFrameWhereNeeded(*this);
        Window::setVisible(visible);
    }
};

// A message box framed as the dialogs are, and wide enough that its title
// shows whole beside the close button.
void FrameMessageBox(QMessageBox &box);
