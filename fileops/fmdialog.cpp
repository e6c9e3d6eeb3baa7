#include "fileops/fmdialog.h"

#include "fileops/texts.h"
#include "platform/windowfont.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

void CentreOnDesktop(QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

void ReturnActivation(QWidget *dialog)
{
    if (dialog->parentWidget() && dialog->parentWidget()->isVisible())
        dialog->parentWidget()->activateWindow();
}

TFmDialog::TFmDialog(QWidget *owner) : FramedWindow(owner)
{
    setWindowTitle(FileOpsText::tr("Dialóg"));
    setWindowFlags(DialogWindowFlags);
    setFixedSize(366, 135);
    setFont(WindowFont());
    Textik = new QLabel(FileOpsText::tr("Text dialógu"), this);
    Textik->move(20, 20);
    Vstup = new QLineEdit(this);
    Vstup->setGeometry(20, 45, 326, 21);
    Zrus = new QPushButton(FileOpsText::tr("&Zrušiť"), this);
    Zrus->setGeometry(180, 85, 75, 25);
    Zrus->setAutoDefault(false);
    Ok = new QPushButton(FileOpsText::tr("&Ok"), this);
    Ok->setGeometry(270, 85, 75, 25);
    Ok->setDefault(true);
    setTabOrder(Vstup, Zrus);
    setTabOrder(Zrus, Ok);
    connect(Ok, &QPushButton::clicked, this, &TFmDialog::OkClick);
    connect(Zrus, &QPushButton::clicked, this, &TFmDialog::ZrusClick);
}

void TFmDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    confirmed = false;
    Textik->adjustSize();
    CentreOnDesktop(this);
    Vstup->setFocus();
}

void TFmDialog::hideEvent(QHideEvent *event)
{
    ReturnActivation(this);
    QDialog::hideEvent(event);
}

void TFmDialog::OkClick()
{
    accept();
    confirmed = true;
}

void TFmDialog::ZrusClick()
{
    Vstup->clear();
    reject();
}

// Esc presses the cancel button; the title-bar close button only closes,
// keeping the text as typed.
void TFmDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Zrus->click();
        return;
    }
    QDialog::keyPressEvent(event);
}
