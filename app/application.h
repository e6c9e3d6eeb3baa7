#pragma once

#include "app/qttexts.h"

#include <QApplication>

// The application object: an error that escapes an event handler is shown
// in the standard error box instead of ending the process. Qt's own texts
// (the standard buttons of message boxes and dialogs) are Slovak.
class OrvantoApplication : public QApplication {
public:
    OrvantoApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;

private:
    QtSlovakTexts qtTexts_;
};

// Shows the error being handled in the standard error box; call it only
// inside a catch block.
void ShowEscapedError();
