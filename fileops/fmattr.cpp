#include "fileops/fmattr.h"

#include "fileops/fmdialog.h"
#include "fileops/texts.h"
#include "platform/windowfont.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

AttributeCheckBox *MakeBox(QWidget *parent, const QString &text, int x, int y, int width)
{
    auto *box = new AttributeCheckBox(text, parent);
    box->setTristate(true);
    box->setGeometry(x, y, width, 17);
    return box;
}

QPushButton *Button(QWidget *parent, const QString &text, int x)
{
    auto *button = new QPushButton(text, parent);
    button->setGeometry(x, 120, 75, 25);
    return button;
}

Qt::CheckState ToCheckState(BoxState state)
{
    return state == BoxState::Ticked ? Qt::Checked : state == BoxState::Empty ? Qt::Unchecked : Qt::PartiallyChecked;
}

BoxState ToBoxState(Qt::CheckState state)
{
    return state == Qt::Checked ? BoxState::Ticked : state == Qt::Unchecked ? BoxState::Empty : BoxState::Grayed;
}

}  // namespace

void AttributeCheckBox::nextCheckState()
{
    if (AllowGrayed)
        QCheckBox::nextCheckState();
    else
        setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

TFmAttr::TFmAttr(QWidget *owner) : FramedWindow(owner)
{
    setWindowTitle(FileOpsText::tr("Zmena atribútov"));
    setWindowFlags(DialogWindowFlags);
    setFixedSize(218, 159);
    setFont(WindowFont());
    Label1 = new QLabel(FileOpsText::tr("Nastavujú sa atribúty pre zvolené súbory"), this);
    Label1->move(15, 15);
    Label1->adjustSize();
    Archiv = MakeBox(this, FileOpsText::tr("&Archive"), 30, 50, 61);
    Readonly = MakeBox(this, FileOpsText::tr("&Read Only"), 30, 80, 81);
    Hidden = MakeBox(this, FileOpsText::tr("&Hidden"), 130, 50, 61);
    System = MakeBox(this, FileOpsText::tr("&System"), 130, 80, 61);
    Button1 = Button(this, FileOpsText::tr("&Zrušiť"), 20);
    Button1->setAutoDefault(false);
    Button2 = Button(this, FileOpsText::tr("&Ok"), 125);
    Button2->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TFmAttr::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFmAttr::Button2Click);
    // Esc rejects the dialog, which closes it: the cancel button's part.
}

void TFmAttr::Open(const AttributeBoxes &boxes)
{
    std::array<AttributeCheckBox *, 4> controls = Boxes();
    for (size_t i = 0; i < controls.size(); ++i) {
        controls[i]->setCheckState(ToCheckState(boxes[i].state));
        controls[i]->AllowGrayed = boxes[i].allowGrayed;
    }
    if (!isVisible())
        CentreOnDesktop(this);
    show();
    raise();
    activateWindow();
}

std::array<BoxState, 4> TFmAttr::States() const
{
    std::array<BoxState, 4> states{};
    std::array<AttributeCheckBox *, 4> controls = Boxes();
    for (size_t i = 0; i < controls.size(); ++i)
        states[i] = ToBoxState(controls[i]->checkState());
    return states;
}

void TFmAttr::hideEvent(QHideEvent *event)
{
    ReturnActivation(this);
    QDialog::hideEvent(event);
}

void TFmAttr::Button2Click()
{
    if (apply)
        apply(States());
    hide();
}

void TFmAttr::Button1Click()
{
    hide();
}
