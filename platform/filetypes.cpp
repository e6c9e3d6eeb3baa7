#include "platform/filetypes.h"
#include "platform/uniquefd.h"

#include <QFile>
#include <QMimeDatabase>
#include <fcntl.h>
#include <sys/stat.h>

namespace platform {

std::string MimeTypeByName(const std::string &name)
{
    return QMimeDatabase().mimeTypeForFile(QString::fromStdString(name), QMimeDatabase::MatchExtension).name().toStdString();
}

std::string MimeTypeOfFile(const std::string &path)
{
    const QString name = QString::fromStdString(path);
    UniqueFd fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat st {};
    QFile file;
    if (!fd.Valid() || fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode) ||
        !file.open(fd.Get(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return MimeTypeByName(path);
    return QMimeDatabase().mimeTypeForFileNameAndData(name, &file).name().toStdString();
}

QIcon TypeIcon(const std::string &mime)
{
    const QMimeType type = QMimeDatabase().mimeTypeForName(QString::fromStdString(mime));
    if (!type.isValid())
        return QIcon();
    for (const QString &name : {type.iconName(), type.genericIconName()})
        if (QIcon::hasThemeIcon(name))
            return QIcon::fromTheme(name);
    return QIcon();
}

void UseFallbackIconTheme(const QString &fallback)
{
    const QString theme = QIcon::themeName();
    if (theme.isEmpty() || theme == QLatin1String("hicolor"))
        QIcon::setThemeName(fallback);
    else
        QIcon::setFallbackThemeName(fallback);
}

}  // namespace platform
