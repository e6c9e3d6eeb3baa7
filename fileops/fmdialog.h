#pragma once

#include "platform/dialogframe.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The one-line input dialog. Its callers set the label of Textik, the
// window caption and the text of Vstup, show it modally (exec), then read
// confirmed and, when it is true, the text of Vstup.
class TFmDialog : public FramedWindow<QDialog> {
public:
    explicit TFmDialog(QWidget *owner = nullptr);

    QLabel *Textik = nullptr;
    QLineEdit *Vstup = nullptr;
    QPushButton *Zrus = nullptr;
    QPushButton *Ok = nullptr;
    bool confirmed = false;  // the last showing was closed with Ok

    void OkClick();
    void ZrusClick();

protected:
    void hideEvent(QHideEvent *event) override;
    void showEvent(QShowEvent *event) override;  // FormShow
    void keyPressEvent(QKeyEvent *event) override;
};

// Places a dialog in the middle of the desktop.
void CentreOnDesktop(QWidget *window);
// As a window of the system does when it closes: the window that owns a
// dialog becomes the active one again.
void ReturnActivation(QWidget *dialog);
