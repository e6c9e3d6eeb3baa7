#include "app/qttexts.h"

#include <QLibraryInfo>
#include <QLocale>
#include <cstring>

bool QtSlovakTexts::Load()
{
    return qtbase_.load(QLocale(QLocale::Slovak, QLocale::Slovakia), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QString QtSlovakTexts::translate(const char *context, const char *sourceText, const char *disambiguation,
                                 int n) const
{
    QString text = qtbase_.translate(context, sourceText, disambiguation, n);
    if (text.isEmpty() && context && std::strcmp(context, "QPlatformTheme") == 0)
        text = qtbase_.translate("QDialogButtonBox", sourceText, disambiguation, n);
    return text;
}
