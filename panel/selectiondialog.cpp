#include "panel/selectiondialog.h"

#include "model/navigator.h"
#include "panel/keyboardreturn.h"
#include "panel/texts.h"
#include "platform/windowfont.h"

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace {

// A line edit whose selection stays when another control takes the focus.
class KeptSelectionEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusOutEvent(QFocusEvent *event) override
    {
        int start = selectionStart(), length = selectedText().size();
        QLineEdit::focusOutEvent(event);
        if (start >= 0)
            setSelection(start, length);
    }
};

}  // namespace

TfmVyber::TfmVyber(QWidget *owner, Navigator &navigator, QWidget *filePanel)
    : FramedWindow(owner, DialogWindowFlags | Qt::WindowStaysOnTopHint),
      navigator_(navigator), filePanel_(filePanel)
{
    setWindowTitle(PanelText::tr("Výber"));
    setFixedSize(183, 109);
    setFont(WindowFont());
    label1_ = new QLabel(PanelText::tr("Vyberte si príponu na zobrazenie"), this);
    label1_->move(10, 15);
    label1_->adjustSize();
    vyber_ = new KeptSelectionEdit(QStringLiteral("*"), this);
    vyber_->setGeometry(10, 35, 161, vyber_->sizeHint().height());
    ok_ = new QPushButton(PanelText::tr("Ok"), this);
    ok_->setGeometry(95, 70, 76, 25);
    ok_->setDefault(true);
    zrus_ = new QPushButton(PanelText::tr("Zrušiť"), this);
    zrus_->setGeometry(10, 70, 75, 25);
    setTabOrder(vyber_, zrus_);
    setTabOrder(zrus_, ok_);
    connect(ok_, &QPushButton::clicked, this, &TfmVyber::OkClick);
    connect(zrus_, &QPushButton::clicked, this, &TfmVyber::ZrusClick);
    move(screen()->availableGeometry().center() - rect().center());
}

// The edit has the keyboard when the dialog shows, its text selected so
// that typing replaces it.
void TfmVyber::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ok_->setFocus();
    vyber_->setFocus();
    vyber_->selectAll();
}

void TfmVyber::OkClick()
{
    navigator_.SetMarkMask(vyber_->text().toStdString());
    accept();
}

// Esc and the close button end the dialog the way Zrušiť does.
void TfmVyber::ZrusClick() { reject(); }

void TfmVyber::done(int result)
{
    if (keyboardReturn_)
        keyboardReturn_->ReturnKeyboardTo(*this, filePanel_ && filePanel_->isVisible() ? filePanel_ : nullptr);
    QDialog::done(result);
}
