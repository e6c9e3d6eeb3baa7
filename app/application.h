#pragma once

#include <QApplication>

// The application object: an error that escapes an event handler is shown
// in the standard error box instead of ending the process.
class OrvantoApplication : public QApplication {
public:
    OrvantoApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

void ShowEscapedError(const char *what);
