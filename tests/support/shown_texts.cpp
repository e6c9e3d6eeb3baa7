#include "tests/support/shown_texts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QWidget>
#include <QXmlStreamReader>
#include <algorithm>

namespace {

void AddAction(const QAction &action, QStringList &texts)
{
    texts << action.text() << action.toolTip() << action.statusTip() << action.whatsThis();
    if (QMenu *menu = action.menu())
        texts << menu->title();
}

void AddWidget(const QWidget &widget, QStringList &texts)
{
    texts << widget.windowTitle() << widget.toolTip() << widget.statusTip() << widget.accessibleName()
          << widget.accessibleDescription();
    if (auto *label = qobject_cast<const QLabel *>(&widget))
        texts << label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(&widget))
        texts << button->text();
    if (auto *group = qobject_cast<const QGroupBox *>(&widget))
        texts << group->title();
    if (auto *menu = qobject_cast<const QMenu *>(&widget))
        texts << menu->title();
    if (auto *edit = qobject_cast<const QLineEdit *>(&widget))
        texts << edit->placeholderText();
    if (auto *combo = qobject_cast<const QComboBox *>(&widget))
        texts << combo->placeholderText();
    if (auto *header = qobject_cast<const QHeaderView *>(&widget); header && header->model()) {
        for (int section = 0; section < header->count(); ++section)
            texts << header->model()->headerData(section, header->orientation()).toString();
    }
    if (auto *view = qobject_cast<const QAbstractItemView *>(&widget); view && view->model()) {
        const QAbstractItemModel &model = *view->model();
        for (int row = 0; row < std::min(model.rowCount(), 500); ++row)
            for (int column = 0; column < model.columnCount(); ++column)
                texts << model.index(row, column).data().toString();
    }
    for (const QAction *action : widget.actions())
        AddAction(*action, texts);
}

}  // namespace

QStringList ShownTexts(const QWidget &window)
{
    QStringList texts;
    AddWidget(window, texts);
    for (const QWidget *child : window.findChildren<QWidget *>())
        AddWidget(*child, texts);
    for (const QAction *action : window.findChildren<QAction *>())
        AddAction(*action, texts);
    texts.removeAll(QString());
    texts.removeDuplicates();
    return texts;
}

std::map<QString, QString> TranslationsOf(const QString &tsFile)
{
    std::map<QString, QString> translations;
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly))
        return translations;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"source")
            source = xml.readElementText();
        else if (xml.name() == u"translation")
            translations[source] = xml.readElementText();
    }
    return translations;
}

QStringList UntranslatedTexts(const QStringList &shown, const std::map<QString, QString> &translations)
{
    static const QRegularExpression slovakLetter(QStringLiteral("[áäčďéíĺľňóôŕšťúýžÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽ]"));
    QStringList untranslated;
    for (const QString &text : shown) {
        bool slovak = text.contains(slovakLetter);
        for (const auto &[source, translation] : translations) {
            const QString plain = QString(source).remove(QLatin1Char('&')).trimmed();
            if (translation != source && plain.size() > 3 && !plain.contains(QLatin1Char('%')) &&
                QString(text).remove(QLatin1Char('&')).contains(plain))
                slovak = true;
        }
        if (slovak)
            untranslated << text;
    }
    return untranslated;
}
