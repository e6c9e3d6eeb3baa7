#include "app/application.h"

#include <QMessageBox>
#include <exception>

OrvantoApplication::OrvantoApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Orvanto"));
}

bool OrvantoApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        ShowEscapedError(error.what());
    } catch (...) {
        ShowEscapedError("Neznáma chyba");
    }
    return false;
}

void ShowEscapedError(const char *what)
{
    QMessageBox::critical(nullptr, QStringLiteral("Orvanto"), QString::fromUtf8(what));
}
