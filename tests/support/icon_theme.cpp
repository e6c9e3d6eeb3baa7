#include "tests/support/icon_theme.h"
#include "tests/support/tree_support.h"

#include <QDir>
#include <QImage>

void DrawIconTheme(const std::string &root, const std::string &name, const std::vector<std::string> &icons,
                   QColor colour)
{
    const QString folder = QString::fromStdString(root + name + "/32x32/mimetypes/");
    QDir().mkpath(folder);
    WriteFile(root + name + "/index.theme", "[Icon Theme]\nName=" + name +
                                                "\nDirectories=32x32/mimetypes\n\n[32x32/mimetypes]\nSize=32\n"
                                                "Context=MimeTypes\nType=Fixed\n");
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(colour);
    for (const std::string &iconName : icons)
        icon.save(folder + QString::fromStdString(iconName) + ".png");
}
