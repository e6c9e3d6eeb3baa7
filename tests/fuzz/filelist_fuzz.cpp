// File lists from the clipboard and from drops: the first byte picks which
// formats the other program offered, the parts after it are their data.
// Every path taken is an absolute name of an object, the rest is refused,
// and a list of this program's own encoding reads back as it was.
#include "fuzz_input.h"
#include "platform/filelist.h"

#include <QMimeData>

namespace {

void CheckPaths(const platform::FileList &list)
{
    for (const std::string &path : list.paths) {
        FUZZ_CHECK(path.starts_with('/') && path.find('\0') == std::string::npos);
        FUZZ_CHECK(path == "/" || !path.ends_with('/'));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const unsigned formats = data[0];
    const std::vector<std::string> parts = InputParts(data + 1, size - 1);
    auto part = [&](size_t i) { return i < parts.size() ? QByteArray::fromStdString(parts[i]) : QByteArray(); };
    QMimeData mime;
    if (formats & 1)
        mime.setData(QStringLiteral("x-special/gnome-copied-files"), part(0));
    if (formats & 2)
        mime.setData(QStringLiteral("text/uri-list"), part(1));
    if (formats & 4)
        mime.setData(QStringLiteral("application/x-kde-cutselection"), part(2));
    if (formats & 8)
        mime.setText(QString::fromUtf8(part(3)));
    const std::string host = parts.size() > 4 ? parts[4] : "here";
    const platform::FileList list = platform::DecodeFileList(mime, host);
    CheckPaths(list);

    std::vector<std::string> paths;
    for (const std::string &path : list.paths)
        if (path != "/")
            paths.push_back(path);
    QMimeData again;
    platform::EncodeFileList(paths, list.cut, again);
    const platform::FileList back = platform::DecodeFileList(again, host);
    FUZZ_CHECK(back.paths == paths && back.cut == list.cut && back.refused.empty());
    return 0;
}
