#include "platform/picturethumbnail.h"
#include "platform/uniquefd.h"

#include <QFile>
#include <QImageReader>
#include <QSet>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace platform {
namespace {

using Outcome = PictureThumbnail::Outcome;

// The largest size of size that fits in edge × edge, proportions kept, at
// least one pixel each way; a picture that fits already keeps its size.
QSize FittedSize(QSize size, int edge)
{
    if (size.width() <= edge && size.height() <= edge)
        return size;
    QSize fitted = size.scaled(edge, edge, Qt::KeepAspectRatio);
    return fitted.expandedTo(QSize(1, 1));
}

PictureThumbnail Decode(QFile &file, int edge, const PictureLimits &limits)
{
    QImageReader reader(&file);
    reader.setAllocationLimit(limits.maxAllocationMiB);
    const QSize stored = reader.size();
    if (!stored.isValid())
        return {Outcome::Broken, {}};
    if (int64_t(stored.width()) * stored.height() > limits.maxPixels)
        return {Outcome::TooLarge, {}};
    reader.setScaledSize(FittedSize(stored, edge));
    QImage picture = reader.read();
    if (picture.isNull())
        return {Outcome::Broken, {}};
    if (picture.width() > edge || picture.height() > edge)
        picture = picture.scaled(FittedSize(picture.size(), edge), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return {Outcome::Made, std::move(picture)};
}

}  // namespace

bool LastingFailure(Outcome outcome) { return outcome == Outcome::TooLarge || outcome == Outcome::Broken; }

bool ReadablePictureType(const std::string &mime)
{
    static const QSet<QByteArray> readable = [] {
        const QList<QByteArray> types = QImageReader::supportedMimeTypes();
        return QSet<QByteArray>(types.begin(), types.end());
    }();
    return readable.contains(QByteArray::fromStdString(mime));
}

PictureThumbnail MakePictureThumbnail(const std::string &path, int edge, const PictureLimits &limits)
{
    // Without O_NONBLOCK the open of a FIFO would wait for a writer.
    UniqueFd fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!fd.Valid())
        return {errno == ENOENT ? Outcome::NotAFile : Outcome::Unreadable, {}};
    struct stat st {};
    if (fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode))
        return {Outcome::NotAFile, {}};
    if (st.st_size > limits.maxFileBytes)
        return {Outcome::TooLarge, {}};
    fcntl(fd.Get(), F_SETFL, fcntl(fd.Get(), F_GETFL) & ~O_NONBLOCK);
    QFile file;
    if (!file.open(fd.Get(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return {Outcome::Unreadable, {}};
    return Decode(file, edge, limits);
}

}  // namespace platform
