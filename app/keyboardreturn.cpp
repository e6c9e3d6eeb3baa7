#include "app/keyboardreturn.h"

#include "app/forma.h"
#include "view3d/glsurface.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

// Top-level windows that take the keyboard: not menus, drop-down lists or
// tooltips.
bool KeyboardWindow(const QWidget &widget)
{
    const Qt::WindowType type = widget.windowType();
    return widget.isWindow() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen;
}

}  // namespace

KeyboardReturn::KeyboardReturn(TForma &form) : QObject(&form), form_(form) { qApp->installEventFilter(this); }

KeyboardReturn::~KeyboardReturn() { qApp->removeEventFilter(this); }

bool KeyboardReturn::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    auto &widget = static_cast<QWidget &>(*watched);
    switch (event->type()) {
    case QEvent::Hide:
        if (&widget != &form_ && KeyboardWindow(widget) && QApplication::activeWindow() == &widget
            && form_.isVisible()) {
            form_.activateWindow();
            form_.sceneArea->setFocus();
        }
        break;
    case QEvent::MouseButtonPress: {
        QWidget *window = widget.window();
        if (KeyboardWindow(*window) && !window->isActiveWindow() && !QApplication::activeModalWidget())
            window->activateWindow();
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
