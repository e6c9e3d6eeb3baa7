#include "panel/datapicture.h"

#include "platform/datafileread.h"
#include "platform/datafiles.h"

QImage ReadDataPicture(const QString &name)
{
    const std::optional<QByteArray> bytes = ReadDataFile(DataPath(name), MaxPictureFileBytes);
    return bytes ? QImage::fromData(*bytes) : QImage();
}
