#include "app/keyboard.h"

#include "app/forma.h"
#include "view3d/glsurface.h"
#include "view3d/sceneview.h"
#include "view3d/keymap.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWindow>

namespace {

// Widgets that take typed keys for themselves.
bool TakesTyping(const QWidget *widget)
{
    if (!widget)
        return false;
    if (qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QTextEdit *>(widget) ||
        qobject_cast<const QPlainTextEdit *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget))
        return true;
    const auto *combo = qobject_cast<const QComboBox *>(widget);
    return combo && combo->isEditable();
}

// An open menu or other popup takes every key until it closes, and so does
// the menu bar while its titles are walked with the keys (one is lit).
QWidget *KeyboardTaker()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup;
    auto *bar = qobject_cast<QMenuBar *>(QApplication::focusWidget());
    return bar && bar->activeAction() ? bar : nullptr;
}

}  // namespace

MainWindowKeys::MainWindowKeys(TForma &form) : QObject(&form), form_(form)
{
    qApp->installEventFilter(this);
    // Releases that happen while another window has the keyboard never
    // arrive, so nothing may stay held once the keyboard has gone.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            form_.View().Input().ForgetHeldKeys();
    });
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *window) {
        if (!OwnsTheKeyboard(window))
            form_.View().Input().ForgetHeldKeys();
    });
}

MainWindowKeys::~MainWindowKeys() { qApp->removeEventFilter(this); }

// The keyboard is the main window's while its own window or the scene
// window has it, and neither an edit field nor the shown log list (which
// takes the arrows for its lines) is the focus widget.
bool MainWindowKeys::OwnsTheKeyboard(const QObject *receiver) const
{
    if (!receiver || (receiver != form_.windowHandle() && receiver != form_.View().Surface()))
        return false;
    if (receiver == form_.View().Surface())
        return true;
    const QWidget *focus = QApplication::focusWidget();
    return !TakesTyping(focus) && !(focus == &form_.LogView() && form_.LogView().isVisible());
}

// Key events come to the window that has the keyboard first; those of the
// main window are taken there, before any of its widgets sees them.
bool MainWindowKeys::eventFilter(QObject *watched, QEvent *event)
{
    const bool press = event->type() == QEvent::KeyPress, release = event->type() == QEvent::KeyRelease;
    if ((!press && !release) || !watched->isWindowType())
        return QObject::eventFilter(watched, event);
    if (QWidget *taker = KeyboardTaker()) {
        // The main window's own window hands its keys to the menu itself;
        // the scene window, which is no widget, does not.
        if (watched != form_.View().Surface())
            return QObject::eventFilter(watched, event);
        QCoreApplication::sendEvent(taker, event);
        return true;
    }
    if (!OwnsTheKeyboard(watched))
        return QObject::eventFilter(watched, event);
    auto &key = static_cast<QKeyEvent &>(*event);
    const int virtualKey = VirtualKeyOf(key.key(), ModifiersOf(key));
    form_.View().Input().NoteKeyEvent(key, virtualKey, press);
    if (virtualKey == 0)
        return QObject::eventFilter(watched, event);
    form_.View().RequestFrame();  // the key may move the selection, a held one the camera
    if (press) {
        uint16_t code = uint16_t(virtualKey);
        form_.View().Input().KeyDown(code, ShiftOf(key.modifiers()));
    }
    return true;
}
