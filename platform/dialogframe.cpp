#include "platform/dialogframe.h"

#include "platform/drawnframe.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QSpacerItem>
#include <QWindow>

namespace {

// What a window asks of a frame drawn for it; a window that asks for any
// of it gets a frame of the window system whatever else it asks.
constexpr Qt::WindowFlags FrameHints = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                       Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint |
                                       Qt::WindowContextHelpButtonHint | Qt::WindowShadeButtonHint;

// What a title needs in a window manager's title bar: its text in a bold
// face (window managers' title fonts are bold by custom) and room for the
// close button and the borders either side.
int TitleBarWidth(const QMessageBox &box)
{
    QFont bold = box.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    return metrics.horizontalAdvance(box.windowTitle()) + 4 * metrics.height();
}

// A window on the screen that the window system frames: the main window
// once it shows.
const QWindow *FramedWindowOnScreen()
{
    for (const QWindow *window : QGuiApplication::topLevelWindows())
        if (window->type() == Qt::Window && !(window->flags() & Qt::FramelessWindowHint) && window->isExposed())
            return window;
    return nullptr;
}

void MoveContentsInside(QWidget &window, const DrawnFrame &frame)
{
    const QMargins margins = frame.Margins();
    if (window.layout()) {
        window.setContentsMargins(window.contentsMargins() + margins);
        return;
    }
    for (QWidget *child : window.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (child != &frame && !child->isWindow())
            child->move(child->pos() + QPoint(margins.left(), margins.top()));
    window.setFixedSize(window.size().grownBy(margins));
}

}  // namespace

bool ToolkitDrawsTitleBars()
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return false;
    if (qEnvironmentVariableIntValue("QT_WAYLAND_DISABLE_WINDOWDECORATION") != 0)
        return false;
    // The plugin's frame shows in the window's frame margins; where the
    // compositor draws the frames (server-side decorations), they are none.
    if (const QWindow *framed = FramedWindowOnScreen())
        return framed->frameMargins().top() > 0;
    return true;
}

DrawnFrame *DrawFrameWhereNeeded(QWidget &window)
{
    if (auto *frame = window.findChild<DrawnFrame *>(QString(), Qt::FindDirectChildrenOnly))
        return frame;
    if (!ToolkitDrawsTitleBars())
        return nullptr;
    window.setWindowFlags((window.windowFlags() & ~FrameHints) | Qt::FramelessWindowHint);
    auto *frame = new DrawnFrame(window);
    MoveContentsInside(window, *frame);
    return frame;
}

void FrameMessageBox(QMessageBox &box)
{
    box.setWindowFlags(DialogWindowFlags);
    const DrawnFrame *frame = DrawFrameWhereNeeded(box);
    // A message box sizes itself to its text and buttons whenever it
    // shows; a spacer below them keeps it as wide as its title.
    const int titleWidth = frame ? frame->WidthForTitle(box.windowTitle()) : TitleBarWidth(box);
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0,
                      1, grid->columnCount());
}
