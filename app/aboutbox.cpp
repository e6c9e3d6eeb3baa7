#include "app/aboutbox.h"

#include "app/texts.h"
#include "panel/datapicture.h"
#include "platform/windowfont.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

TAboutBox::TAboutBox(QWidget *owner) : QDialog(owner, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(300, 300);
    auto *picture = new QLabel(this);
    picture->setGeometry(0, 0, 300, 300);
    picture->setScaledContents(true);
    picture->setPixmap(QPixmap::fromImage(ReadDataPicture(QStringLiteral("about.bmp"))));
    ButtonClose = new QPushButton(AppText::tr("Ok"), this);
    ButtonClose->setGeometry(8, 270, 36, 22);
    ButtonClose->setDefault(true);
    ButtonClose->hide();
    connect(ButtonClose, &QPushButton::clicked, this, &TAboutBox::ButtonCloseClick);
    move(screen()->availableGeometry().center() - rect().center());
}

void TAboutBox::reject()
{
    if (ButtonClose->isVisible())
        ButtonCloseClick();
}

// The splash leaves the keyboard where it is.
void TAboutBox::ShowAsSplash()
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    show();
    repaint();
}

namespace {

// A label as wide and high as its text, at its place.
void PlaceLabel(QLabel *label, int x, int y)
{
    label->move(x, y);
    label->adjustSize();
}

}  // namespace

THelpDialog::THelpDialog(QWidget *owner) : FramedWindow(owner, DialogWindowFlags)
{
    setWindowTitle(QStringLiteral("Help"));
    setFixedSize(368, 163);
    setFont(WindowFont());
    auto *group = new QGroupBox(AppText::tr("Klávesnica a myš"), this);
    group->setGeometry(6, 8, 358, 105);
    group->setAutoFillBackground(true);
    QPalette colours = group->palette();
    colours.setColor(QPalette::Window, QColor(108, 157, 217));
    group->setPalette(colours);
    const QString lines[] = {
        AppText::tr("Pohyb po súborovom sustéme - kurzorové šípky, klik myšou na objekt"),
        AppText::tr("Vstup do adresára / otvorenie súboru - enter, dvojklik myšou na objekt"),
        AppText::tr("Návrat na predchádzajúci adresár - klik na .. adresár alebo backspace"),
        AppText::tr("Ovládanie kamery - podržanie ľavého a pravého tlačítka na myši"),
    };
    const int tops[] = {18, 37, 56, 75};
    for (int i = 0; i < 4; ++i)
        PlaceLabel(new QLabel(lines[i], group), 3, tops[i]);
    PlaceLabel(new QLabel(AppText::tr("viac sa dozvieš v používateľskej príručke..."), this), 11, 128);
    auto *ok = new QPushButton(AppText::tr("OK"), this);
    ok->setGeometry(289, 128, 75, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &THelpDialog::OKBtnClick);
    move(screen()->availableGeometry().center() - rect().center());
}
