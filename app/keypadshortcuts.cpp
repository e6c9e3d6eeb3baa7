#include "app/keypadshortcuts.h"

#include "app/forma.h"
#include "panel/fmmanazer.h"
#include "view3d/glsurface.h"
#include "view3d/keymap.h"
#include "view3d/sceneview.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>

KeypadShortcuts::KeypadShortcuts(TForma &form) : QObject(&form), form_(form) { qApp->installEventFilter(this); }

KeypadShortcuts::~KeypadShortcuts() { qApp->removeEventFilter(this); }

bool KeypadShortcuts::Add(const QKeySequence &shortcut, QAction *action)
{
    if (shortcut.isEmpty() || shortcut[0].keyboardModifiers() != Qt::KeypadModifier)
        return false;
    bindings_.push_back({shortcut[0].key(), action});
    return true;
}

// Matched where Qt matches its shortcuts, on the shortcut override that
// comes to the main window's windows (its own and the scene's) before the
// key press; the key press that follows goes on to the main window's key
// handling. The file panel's table would take the key press for a search by
// the typed sign, so there the key press itself is matched and taken. A
// dialog's keys stay the dialog's, and an open menu's stay the menu's.
bool KeypadShortcuts::eventFilter(QObject *watched, QEvent *event)
{
    const bool matched =
        event->type() == QEvent::ShortcutOverride
            ? watched == form_.windowHandle() || watched == form_.View().Surface()
            : event->type() == QEvent::KeyPress && form_.FilePanel() && watched == form_.FilePanel()->windowHandle();
    if (!matched)
        return QObject::eventFilter(watched, event);
    auto &key = static_cast<QKeyEvent &>(*event);
    if (ModifiersOf(key) != Qt::KeypadModifier || QApplication::activePopupWidget())
        return QObject::eventFilter(watched, event);
    for (const Binding &binding : bindings_) {
        if (binding.key == key.key() && binding.action->isEnabled()) {
            event->accept();
            binding.action->trigger();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
