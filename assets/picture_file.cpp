#include "picture_file.h"

#include <QImageWriter>
#include <QString>

#include <stdexcept>

void savePicture(const QImage& picture, const std::filesystem::path& path, const char* format)
{
    std::filesystem::create_directories(path.parent_path());
    QImageWriter writer(QString::fromStdString(path.string()), format);
    // BMP keeps true colour without alpha; icons and PNGs keep their alpha channel.
    const bool alpha = QByteArray(format).compare("BMP", Qt::CaseInsensitive) != 0;
    const QImage converted = picture.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (!writer.write(converted))
        throw std::runtime_error("cannot write " + path.string() + ": " + writer.errorString().toStdString());
}
