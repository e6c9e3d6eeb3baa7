// The help window and the about box, opened from the Doplnky menu.
#include "app/maincommands.h"

#include "app/forma.h"

#include "app/aboutbox.h"

#include <QPushButton>

void MainCommands::ShowHelp()
{
    auto *help = new THelpDialog(&form_);
    // F1 opens one more help window from a help window as well.
    help->addAction(form_.Actions().helpAction);
    help->show();
    help->repaint();
}

void MainCommands::ShowAbout()
{
    form_.splash_->setAttribute(Qt::WA_ShowWithoutActivating, false);
    form_.splash_->ButtonClose->show();
    form_.splash_->exec();
}
