#include "view3d/spokenobject.h"

#include "platform/displaytext.h"
#include "platform/drives.h"
#include "view3d/labels.h"

#include <QStringList>

namespace {

QString Latin(const std::string &text) { return QString::fromLatin1(text.data(), qsizetype(text.size())); }

}  // namespace

SpokenObject SpokenTexts::Entry(const DirEntry &entry)
{
    QStringList parts;
    if (entry.IsParent())
        parts << tr("nadradený adresár");
    else
        parts << (entry.IsDirectory() ? tr("adresár") : tr("súbor"));
    if (!entry.IsDirectory())
        parts << tr("%1 B").arg(Latin(GroupedSize(entry.size)).trimmed());
    parts << Latin(DateLabel(entry.time));
    QStringList attributes;
    const std::pair<uint32_t, QString> words[] = {{AttrReadOnly, tr("iba na čítanie")},
                                                  {AttrArchive, tr("archív")},
                                                  {AttrHidden, tr("skrytý")},
                                                  {AttrSystem, tr("systémový")}};
    for (const auto &[bit, word] : words)
        if (entry.attr & bit)
            attributes << word;
    parts << (attributes.isEmpty() ? tr("bez atribútov") : tr("atribúty: %1").arg(attributes.join(QStringLiteral(", "))));
    parts << (entry.marked ? tr("označený") : tr("neoznačený"));
    return {DisplayText(entry.name), parts.join(QStringLiteral(", ")), entry.marked};
}

SpokenObject SpokenTexts::Drive(const std::string &root, int kind, const std::string &volume)
{
    QString kindText;
    switch (kind) {
    case platform::DriveRemovable: kindText = tr("vymeniteľný disk"); break;
    case platform::DriveRemote: kindText = tr("sieťový disk"); break;
    case platform::DriveCdRom: kindText = tr("CD-ROM"); break;
    case platform::DriveRamDisk: kindText = tr("RAM disk"); break;
    default: kindText = tr("pevný disk"); break;
    }
    QString description = kindText;
    if (!volume.empty())
        description += QStringLiteral(", ") + tr("menovka %1").arg(DisplayText(volume));
    return {DisplayText(root), description, false};
}
