#pragma once

#include "app/qttexts.h"
#include "app/uilanguage.h"

#include <QString>
#include <QTranslator>

// The translations of the interface's language, installed into the
// application: the program's own (translations/orvanto_<language>.qm in
// the data directory) and Qt's for its standard buttons and dialogs, so
// that both speak the same language. The texts are written in Slovak, and
// Qt's in English, so each language needs only the other's translation.
class InterfaceTexts {
public:
    // Installs the translations of language in place of those installed
    // before. Whether every translation the language needs was found; what
    // is missing leaves its texts as they are written.
    bool Install(UiLanguage language);
    // The program's translation file for a language; empty for Slovak.
    static QString TranslationFile(UiLanguage language);

private:
    QTranslator program_;
    QtSlovakTexts qt_;
};
