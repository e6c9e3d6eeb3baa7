#pragma once

#include "platform/dialogframe.h"

#include <QDialog>

class KeyboardReturn;
class Navigator;
class QLabel;
class QLineEdit;
class QPushButton;

// The selection dialog "Výber" of the group marking commands: asks for the
// extension to mark or unmark. Created once and reused, so its edit keeps
// the last text typed. Ok stores the text as the mark mask; Zrušiť and the
// close button leave the mask as it was.
class TfmVyber : public FramedWindow<QDialog> {
public:
    // navigator: gets the mask Ok sets; filePanel: gets the keyboard when
    // the dialog closes while the panel is shown (else the main window does),
    // through the keyboard return the dialog is given.
    TfmVyber(QWidget *owner, Navigator &navigator, QWidget *filePanel);
    void UseKeyboardReturn(KeyboardReturn &keyboardReturn) { keyboardReturn_ = &keyboardReturn; }

    void OkClick();
    void ZrusClick();

    // The dialog's controls, for the tests.
    QLabel *Label1() const { return label1_; }
    QLineEdit *Vyber() const { return vyber_; }
    QPushButton *Ok() const { return ok_; }
    QPushButton *Zrus() const { return zrus_; }

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    Navigator &navigator_;
    QWidget *filePanel_;
    KeyboardReturn *keyboardReturn_ = nullptr;
    QLabel *label1_ = nullptr;
    QLineEdit *vyber_ = nullptr;
    QPushButton *ok_ = nullptr;
    QPushButton *zrus_ = nullptr;
};
