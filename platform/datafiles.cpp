#include "platform/datafiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString &OverriddenRoot()
{
    static QString root;
    return root;
}

// The entry of dir whose name equals component ignoring letter case; the
// component itself when there is none.
QString MatchCase(const QString &dir, const QString &component)
{
    if (QFileInfo::exists(dir + QLatin1Char('/') + component))
        return component;
    const QStringList names = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (name.compare(component, Qt::CaseInsensitive) == 0)
            return name;
    }
    return component;
}

}  // namespace

QString DataRoot()
{
    if (!OverriddenRoot().isEmpty())
        return OverriddenRoot();
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/orvanto"));
}

void SetDataRoot(const QString &root) { OverriddenRoot() = root; }

QString DataPath(const QString &name) { return DataPathUnder(DataRoot(), name); }

QString DataPathUnder(const QString &root, const QString &name)
{
    QString path = root;
    QString normalized = name;
    normalized.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QStringList components = normalized.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &component : components) {
        if (component == QLatin1String("."))
            continue;
        path += QLatin1Char('/') + MatchCase(path, component);
    }
    return path;
}
