#pragma once

#include <QApplication>
#include <QTranslator>

// The application object: an error that escapes an event handler is shown
// in the standard error box instead of ending the process. The interface
// speaks Slovak whatever the desktop's language, so Qt's own texts (the
// standard buttons of message boxes and dialogs) come from Qt's Slovak
// translation.
class OrvantoApplication : public QApplication {
public:
    OrvantoApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;

private:
    QTranslator qtTexts_;
};

// Shows the error being handled in the standard error box; call it only
// inside a catch block.
void ShowEscapedError();
