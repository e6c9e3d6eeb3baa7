#include "app/keyboardhandover.h"

#include "app/forma.h"
#include "view3d/sceneview.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

// Top-level windows that take the keyboard: not menus, drop-down lists or
// tooltips.
bool KeyboardWindow(const QWidget &widget)
{
    const Qt::WindowType type = widget.windowType();
    return widget.isWindow() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen;
}

const char *const ReturnsTo = "keyboardReturnsTo";
constexpr int ReturnSettleMs = 200;

}  // namespace

void KeyboardHandover::ReturnKeyboardTo(QWidget &window, QWidget *to)
{
    window.setProperty(ReturnsTo, QVariant::fromValue<QObject *>(to));
}

KeyboardHandover::KeyboardHandover(TForma &form) : QObject(&form), form_(form) { qApp->installEventFilter(this); }

KeyboardHandover::~KeyboardHandover() { qApp->removeEventFilter(this); }

bool KeyboardHandover::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    auto &widget = static_cast<QWidget &>(*watched);
    switch (event->type()) {
    case QEvent::Show:
        if (&widget != &form_ && KeyboardWindow(widget) && !widget.testAttribute(Qt::WA_ShowWithoutActivating))
            widget.activateWindow();
        break;
    case QEvent::WindowActivate:
        if (KeyboardWindow(widget))
            lastActive_ = &widget;
        break;
    case QEvent::Hide:
        // The window had the keyboard last and still has it, or it has gone
        // to no window.
        if (&widget == lastActive_ && &widget != &form_ && form_.isVisible()
            && (!QGuiApplication::focusWindow() || QGuiApplication::focusWindow() == widget.windowHandle())) {
            auto *to = qobject_cast<QWidget *>(widget.property(ReturnsTo).value<QObject *>());
            if (to && to->isVisible()) {
                to->activateWindow();
                // A window manager gives the keyboard to a closed dialog's
                // owner once the dialog has gone, which may come after this
                // request; it is made once more when that has happened.
                QTimer::singleShot(ReturnSettleMs, to, [to] {
                    if (to->isVisible() && !to->isActiveWindow())
                        to->activateWindow();
                });
            } else {
                form_.activateWindow();
                form_.View().Area().setFocus();
            }
        }
        break;
    case QEvent::MouseButtonPress: {
        QWidget *window = widget.window();
        QWidget *modal = QApplication::activeModalWidget();
        if (KeyboardWindow(*window) && !window->isActiveWindow() && (!modal || modal == window))
            window->activateWindow();
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
