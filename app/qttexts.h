#pragma once

#include <QTranslator>

// Qt's own Slovak texts (Debian's qt6-translations-l10n), loaded whatever
// the desktop's language, since the interface speaks Slovak. Qt 6 asks for
// the standard buttons' texts ("&Yes", "Cancel"...) in the context
// QPlatformTheme, where the Slovak translation still keeps them under
// QDialogButtonBox; such texts are looked up there too.
class QtSlovakTexts : public QTranslator {
public:
    // Whether Qt's Slovak translation was found.
    bool Load();

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override;
    bool isEmpty() const override { return qtbase_.isEmpty(); }

private:
    QTranslator qtbase_;
};
