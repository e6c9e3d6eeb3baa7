#pragma once

#include <optional>
#include <string>
#include <vector>

class QMimeData;
class QObject;

// Files as the desktop's programs hand them to each other on the clipboard
// and by drag and drop: text/uri-list, GNOME's x-special/gnome-copied-files
// ("copy" or "cut" and the URIs), KDE's application/x-kde-cutselection ("1"
// for a cut) and the paths as plain text. Paths are bytes; URIs carry them
// percent-encoded, so any name travels.
namespace platform {

// The file: URI of an absolute path.
std::string FileUri(const std::string &path);

// The path a file: URI names when it names a file of this machine (no host,
// "localhost" or hostName); nothing for any other URI, and for a path longer
// than the system's limit (PATH_MAX).
std::optional<std::string> LocalPathOfUri(const std::string &uri, const std::string &hostName);

// This machine's host name, as file: URIs of other programs name it.
std::string LocalHostName();

// Fills mime with every format above for the objects at paths.
void EncodeFileList(const std::vector<std::string> &paths, bool cut, QMimeData &mime);

// Drags the objects at paths out of source to whatever takes files (other
// programs, our own windows), offered for a copy or a move.
void DragFiles(QObject *source, const std::vector<std::string> &paths);

struct FileList {
    std::vector<std::string> paths;    // the local objects, without a trailing "/"
    std::vector<std::string> refused;  // the URIs (or text) naming nothing here
    bool cut = false;                  // the sender cut them: they are to be moved
};

// What mime holds: the GNOME list (which tells a cut), else the URI list
// with KDE's cut mark. Plain text alone names no files: it is refused.
FileList DecodeFileList(const QMimeData &mime, const std::string &hostName);

}  // namespace platform
