#include "platform/thumbnailcache.h"
#include "platform/uniquefd.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImageReader>
#include <QImageWriter>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// No cached picture of the standard's sizes comes near this; a larger file
// is not read at all.
constexpr int64_t MaxCachedBytes = 4 << 20;

// Opens the folder at relative (components separated by "/") below the
// open folder parent, never following a link; makes each missing component
// with mode 0700 when make is set.
UniqueFd OpenFolderBelow(int parent, const std::string &relative, bool make)
{
    UniqueFd folder(dup(parent));
    size_t start = 0;
    while (folder.Valid() && start < relative.size()) {
        size_t end = relative.find('/', start);
        if (end == std::string::npos)
            end = relative.size();
        const std::string part = relative.substr(start, end - start);
        start = end + 1;
        if (make && mkdirat(folder.Get(), part.c_str(), 0700) != 0 && errno != EEXIST)
            return UniqueFd();
        folder = UniqueFd(openat(folder.Get(), part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    }
    return folder;
}

// The cache's root folder; made with its missing parents (mode 0700) when
// make is set. The root itself may be reached through a link, as a cache
// folder moved elsewhere often is.
UniqueFd OpenRoot(const std::string &root, bool make)
{
    if (root.empty() || root[0] != '/')
        return UniqueFd();
    UniqueFd fd(open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Valid() || !make || errno != ENOENT)
        return fd;
    for (size_t slash = root.find('/', 1); slash != std::string::npos; slash = root.find('/', slash + 1))
        mkdir(root.substr(0, slash).c_str(), 0700);
    mkdir(root.c_str(), 0700);
    return UniqueFd(open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

std::optional<QByteArray> ReadBounded(int folder, const std::string &name)
{
    UniqueFd fd(openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (!fd.Valid() || fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > MaxCachedBytes)
        return std::nullopt;
    QByteArray bytes(st.st_size, Qt::Uninitialized);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t got = read(fd.Get(), bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return std::nullopt;
        done += got;
    }
    return bytes;
}

bool WriteAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t put = write(fd, bytes.constData() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        done += put;
    }
    return true;
}

std::string TemporaryName()
{
    static thread_local std::mt19937_64 random{std::random_device{}()};
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string name = ".orvanto-";
    for (int i = 0; i < 12; ++i)
        name += letters[random() % (sizeof letters - 1)];
    return name + ".png";
}

// Writes bytes under name in folder through a temporary file of mode 0600
// renamed over it, so a reader sees the old file or the whole new one.
bool ReplaceAtomically(int folder, const std::string &name, const QByteArray &bytes)
{
    const std::string temporary = TemporaryName();
    UniqueFd fd(openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!fd.Valid())
        return false;
    const bool written = fchmod(fd.Get(), 0600) == 0 && WriteAll(fd.Get(), bytes) && fd.Close();
    if (written && renameat(folder, temporary.c_str(), folder, name.c_str()) == 0)
        return true;
    unlinkat(folder, temporary.c_str(), 0);
    return false;
}

std::string FailPath(const std::string &failFolder) { return "fail/" + failFolder; }

}  // namespace

bool SameModificationTime(const QString &key, const ThumbnailSubject &subject)
{
    const auto digits = [](const QString &text) {
        return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= '0' && c <= '9'; });
    };
    const qsizetype point = key.indexOf('.');
    const QString whole = key.left(point);
    if (!digits(whole) || whole.toLongLong() != subject.mtime)
        return false;
    if (point < 0)
        return true;
    const QString fraction = key.mid(point + 1);
    const QString nanoseconds = QString::number(subject.mtimeNanoseconds).rightJustified(9, '0');
    return digits(fraction) && fraction.size() <= 9 && nanoseconds.startsWith(fraction);
}

int FlavorEdge(ThumbnailFlavor flavor) { return flavor == ThumbnailFlavor::Large ? 256 : 128; }
const char *FlavorName(ThumbnailFlavor flavor) { return flavor == ThumbnailFlavor::Large ? "large" : "normal"; }

std::string ThumbnailFileName(const std::string &uri)
{
    const QByteArray digest =
        QCryptographicHash::hash(QByteArray::fromRawData(uri.data(), uri.size()), QCryptographicHash::Md5);
    return digest.toHex().toStdString() + ".png";
}

std::string DesktopThumbnailRoot()
{
    const char *cache = getenv("XDG_CACHE_HOME");
    if (cache && cache[0] == '/')
        return std::string(cache) + "/thumbnails";
    const char *home = getenv("HOME");
    if (home && home[0] == '/')
        return std::string(home) + "/.cache/thumbnails";
    return std::string();
}

ThumbnailCache::ThumbnailCache(std::string root, std::string failFolder)
    : root_(std::move(root)), failFolder_(std::move(failFolder))
{
    while (root_.size() > 1 && root_.back() == '/')
        root_.pop_back();
}

std::optional<QImage> ThumbnailCache::ReadKeyed(const std::string &folder, const ThumbnailSubject &subject,
                                                int maxEdge) const
{
    const UniqueFd rootFd = OpenRoot(root_, false);
    if (!rootFd.Valid())
        return std::nullopt;
    const UniqueFd folderFd = OpenFolderBelow(rootFd.Get(), folder, false);
    if (!folderFd.Valid())
        return std::nullopt;
    std::optional<QByteArray> bytes = ReadBounded(folderFd.Get(), ThumbnailFileName(subject.uri));
    if (!bytes)
        return std::nullopt;
    QBuffer buffer(&*bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > maxEdge || size.height() > maxEdge)
        return std::nullopt;
    QImage picture = reader.read();
    if (picture.isNull() || picture.text("Thumb::URI").toStdString() != subject.uri ||
        !SameModificationTime(picture.text("Thumb::MTime"), subject))
        return std::nullopt;
    return picture;
}

bool ThumbnailCache::WriteKeyed(const std::string &folder, const ThumbnailSubject &subject, QImage picture) const
{
    picture.setText("Thumb::URI", QString::fromStdString(subject.uri));
    picture.setText("Thumb::MTime", QString::number(subject.mtime));
    picture.setText("Thumb::Size", QString::number(subject.size));
    if (!subject.mime.empty())
        picture.setText("Thumb::Mime", QString::fromStdString(subject.mime));
    picture.setText("Software", "Orvanto " ORVANTO_VERSION);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, "png").write(picture))
        return false;
    const UniqueFd rootFd = OpenRoot(root_, true);
    if (!rootFd.Valid())
        return false;
    const UniqueFd folderFd = OpenFolderBelow(rootFd.Get(), folder, true);
    return folderFd.Valid() && ReplaceAtomically(folderFd.Get(), ThumbnailFileName(subject.uri), bytes);
}

std::optional<QImage> ThumbnailCache::Find(const ThumbnailSubject &subject, ThumbnailFlavor flavor) const
{
    return ReadKeyed(FlavorName(flavor), subject, FlavorEdge(flavor));
}

bool ThumbnailCache::HasFailed(const ThumbnailSubject &subject) const
{
    return ReadKeyed(FailPath(failFolder_), subject, FlavorEdge(ThumbnailFlavor::Large)).has_value();
}

bool ThumbnailCache::Store(const ThumbnailSubject &subject, ThumbnailFlavor flavor, const QImage &picture) const
{
    const int edge = FlavorEdge(flavor);
    if (picture.isNull() || picture.width() > edge || picture.height() > edge)
        return false;
    return WriteKeyed(FlavorName(flavor), subject, picture);
}

bool ThumbnailCache::RecordFailure(const ThumbnailSubject &subject) const
{
    QImage mark(1, 1, QImage::Format_ARGB32);
    mark.fill(Qt::transparent);
    return WriteKeyed(FailPath(failFolder_), subject, mark);
}

bool ThumbnailCache::Holds(const std::string &absolutePath) const
{
    const auto below = [&](const std::string &folder) {
        return !folder.empty() && absolutePath.size() > folder.size() &&
               absolutePath.compare(0, folder.size(), folder) == 0 && absolutePath[folder.size()] == '/';
    };
    if (below(root_))
        return true;
    char *real = realpath(root_.c_str(), nullptr);
    const std::string realRoot = real ? real : "";
    free(real);
    return realRoot != root_ && below(realRoot);
}

}  // namespace platform
