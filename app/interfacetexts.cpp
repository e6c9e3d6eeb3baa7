#include "app/interfacetexts.h"

#include "platform/datafiles.h"

#include <QCoreApplication>

QString InterfaceTexts::TranslationFile(UiLanguage language)
{
    return language == UiLanguage::English ? DataRoot() + QStringLiteral("/translations/orvanto_en.qm") : QString();
}

bool InterfaceTexts::Install(UiLanguage language)
{
    QCoreApplication::removeTranslator(&program_);
    QCoreApplication::removeTranslator(&qt_);
    if (language == UiLanguage::Slovak) {
        if (!qt_.Load())
            return false;
        QCoreApplication::installTranslator(&qt_);
        return true;
    }
    if (!program_.load(TranslationFile(language)))
        return false;
    QCoreApplication::installTranslator(&program_);
    return true;
}
