#pragma once

#include <QDialog>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

// The selection dialog "Výber" of the group marking commands: asks for the
// extension to mark or unmark. Created once and reused, so its edit keeps
// the last text typed. Ok stores the text as the mark mask; Zrušiť and the
// close button leave the mask as it was.
class TfmVyber : public QDialog {
public:
    // markMask: the mask Ok writes; filePanel: gets the keyboard when the
    // dialog closes while the panel is shown (else the main window does).
    TfmVyber(QWidget *owner, std::string &markMask, QWidget *filePanel);

    void OkClick();
    void ZrusClick();

    QLabel *Label1 = nullptr;
    QLineEdit *Vyber = nullptr;
    QPushButton *Ok = nullptr;
    QPushButton *Zrus = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    std::string &markMask_;
    QWidget *filePanel_;
};

extern TfmVyber *fmVyber;
