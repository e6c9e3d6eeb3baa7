#include "app/application.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <exception>

OrvantoApplication::OrvantoApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Orvanto"));
    if (qtTexts_.load(QLocale(QLocale::Slovak, QLocale::Slovakia), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&qtTexts_);
}

bool OrvantoApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowEscapedError();
    }
    return false;
}

void ShowEscapedError()
{
    QString text;
    try {
        throw;
    } catch (const std::exception &error) {
        text = QString::fromUtf8(error.what());
    } catch (...) {
        text = QStringLiteral("Neznáma chyba");
    }
    QMessageBox::critical(nullptr, QStringLiteral("Orvanto"), text);
}
