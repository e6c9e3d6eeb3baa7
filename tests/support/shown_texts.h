#pragma once

#include <QString>
#include <QStringList>
#include <map>

class QWidget;

// Every text a window shows or tells assistive technology: titles, labels,
// buttons, menus and their actions with hints, group boxes, header cells,
// the rows of lists and tables, placeholders, tool tips and accessible
// names and descriptions, of the widget and everything inside it.
QStringList ShownTexts(const QWidget &window);

// The Slovak source texts of a translation file and their translations.
std::map<QString, QString> TranslationsOf(const QString &tsFile);

// The shown texts that still speak Slovak: those holding a source text of
// the translation that translates to something else, and those with a
// letter only Slovak uses among the two languages.
QStringList UntranslatedTexts(const QStringList &shown, const std::map<QString, QString> &translations);
