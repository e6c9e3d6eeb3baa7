#include "panel/drivebox.h"

#include <QAbstractItemView>
#include <QKeyEvent>

namespace {

bool TogglesList(const QKeyEvent &event)
{
    const int key = event.key();
    const bool plain = !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    return plain && (key == Qt::Key_Return || key == Qt::Key_Enter || (key >= Qt::Key_A && key <= Qt::Key_Z));
}

}  // namespace

DriveBox::DriveBox(QWidget *parent) : QComboBox(parent)
{
    view()->installEventFilter(this);
}

void DriveBox::keyPressEvent(QKeyEvent *event)
{
    if (TogglesList(*event))
        showPopup();
    else
        QComboBox::keyPressEvent(event);
}

// The open list has the keyboard; a letter closes it without choosing, as
// Enter closes it choosing the highlighted drive.
bool DriveBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view() && event->type() == QEvent::KeyPress) {
        const auto &key = static_cast<QKeyEvent &>(*event);
        if (key.key() == Qt::Key_F1 && key.modifiers() == Qt::AltModifier) {
            hidePopup();
            if (listClosedByAltF1)
                listClosedByAltF1();
            return true;
        }
        if (TogglesList(key) && key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z) {
            hidePopup();
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}
