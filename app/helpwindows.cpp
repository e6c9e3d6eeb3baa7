// The help window and the about box, opened from the Doplnky menu.
#include "app/forma.h"

#include "app/aboutbox.h"

#include <QPushButton>

void TForma::ShowHelp()
{
    auto *help = new THelpDialog(this);
    // F1 opens one more help window from a help window as well.
    help->addAction(actions_.helpAction);
    help->show();
    help->repaint();
}

void TForma::ShowAbout()
{
    splash_->setAttribute(Qt::WA_ShowWithoutActivating, false);
    splash_->ButtonClose->show();
    splash_->exec();
}
