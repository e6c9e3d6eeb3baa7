#include "platform/filelist.h"

#include "platform/percentencoding.h"

#include <QDrag>
#include <QMimeData>
#include <climits>
#include <unistd.h>

namespace platform {
namespace {

const QString UriListType = QStringLiteral("text/uri-list");
const QString GnomeType = QStringLiteral("x-special/gnome-copied-files");
const QString KdeCutType = QStringLiteral("application/x-kde-cutselection");

std::string Bytes(const QByteArray &data)
{
    return std::string(data.constData(), size_t(data.size()));
}

QByteArray Data(const std::string &text)
{
    return QByteArray(text.data(), qsizetype(text.size()));
}

// The lines of a text, CR LF or LF ended; empty lines and a URI list's
// comments left out.
std::vector<std::string> Lines(const std::string &text)
{
    std::vector<std::string> lines;
    for (size_t start = 0; start < text.size();) {
        size_t end = std::min(text.find('\n', start), text.size());
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line.front() != '#')
            lines.push_back(line);
    }
    return lines;
}

// A path that names an object one may take: absolute, with a last name
// that is neither "." nor "..", and no trailing "/".
std::optional<std::string> ObjectPath(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    std::string name = path.substr(path.find_last_of('/') + 1);
    if (!path.starts_with('/') || name.empty() || name == "." || name == "..")
        return std::nullopt;
    return path;
}

void AddUris(const std::vector<std::string> &uris, const std::string &hostName, FileList &list)
{
    for (const std::string &uri : uris) {
        if (std::optional<std::string> path = LocalPathOfUri(uri, hostName))
            list.paths.push_back(*path);
        else
            list.refused.push_back(uri);
    }
}

}  // namespace

std::string FileUri(const std::string &path)
{
    return "file://" + PercentEncodePath(path);
}

std::optional<std::string> LocalPathOfUri(const std::string &uri, const std::string &hostName)
{
    constexpr std::string_view scheme = "file:";
    // No path the system can open is longer than PATH_MAX, nor its address
    // longer than that with every byte escaped and a host name before it:
    // a longer one is refused before any work is spent on it.
    constexpr size_t LongestUri = 3 * PATH_MAX + HOST_NAME_MAX + 16;
    if (uri.size() > LongestUri)
        return std::nullopt;
    if (uri.size() < scheme.size() || QByteArray(uri.data(), scheme.size()).toLower() != "file:")
        return std::nullopt;
    std::string rest = uri.substr(scheme.size());
    if (rest.starts_with("//")) {
        size_t slash = rest.find('/', 2);
        if (slash == std::string::npos)
            return std::nullopt;
        std::string host = QByteArray::fromStdString(rest.substr(2, slash - 2)).toLower().toStdString();
        if (!host.empty() && host != "localhost" && host != QByteArray::fromStdString(hostName).toLower().toStdString())
            return std::nullopt;
        rest = rest.substr(slash);
    }
    // A query or fragment has no meaning for a file; taking the path before
    // it could name another object than the sender meant.
    if (rest.find_first_of("?#") != std::string::npos)
        return std::nullopt;
    // No name holds "/": an escaped one would split a name in two and name
    // another object than the sender meant.
    if (QByteArray::fromStdString(rest).toLower().contains("%2f"))
        return std::nullopt;
    std::optional<std::string> path = PercentDecode(rest);
    if (!path || path->size() >= PATH_MAX)
        return std::nullopt;
    return ObjectPath(*path);
}

std::string LocalHostName()
{
    char name[HOST_NAME_MAX + 1] = {};
    return gethostname(name, sizeof name - 1) == 0 ? name : "";
}

void EncodeFileList(const std::vector<std::string> &paths, bool cut, QMimeData &mime)
{
    std::string uriList, gnome = cut ? "cut" : "copy", text;
    for (const std::string &path : paths) {
        uriList += FileUri(path) + "\r\n";
        gnome += "\n" + FileUri(path);
        text += (text.empty() ? "" : "\n") + path;
    }
    mime.setData(UriListType, Data(uriList));
    mime.setData(GnomeType, Data(gnome));
    mime.setData(KdeCutType, cut ? "1" : "0");
    mime.setText(QString::fromUtf8(Data(text)));
}

void DragFiles(QObject *source, const std::vector<std::string> &paths)
{
    auto *mime = new QMimeData;
    EncodeFileList(paths, false, *mime);
    auto *drag = new QDrag(source);
    drag->setMimeData(mime);
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
}

FileList DecodeFileList(const QMimeData &mime, const std::string &hostName)
{
    FileList list;
    if (mime.hasFormat(GnomeType)) {
        std::vector<std::string> lines = Lines(Bytes(mime.data(GnomeType)));
        // The first line says what to do; a list that says anything else
        // ("delete", or no verb) is refused whole rather than guessed at.
        if (lines.empty() || (lines.front() != "cut" && lines.front() != "copy")) {
            list.refused = std::move(lines);
            return list;
        }
        list.cut = lines.front() == "cut";
        lines.erase(lines.begin());
        AddUris(lines, hostName, list);
    } else if (mime.hasFormat(UriListType)) {
        list.cut = mime.data(KdeCutType).startsWith('1');
        AddUris(Lines(Bytes(mime.data(UriListType))), hostName, list);
    } else if (mime.hasText() && !mime.text().isEmpty()) {
        list.refused.push_back(mime.text().toStdString());
    }
    return list;
}

}  // namespace platform
