#include "app/scenepreviews.h"

#include "platform/filetypes.h"
#include "platform/workqueue.h"
#include "view3d/sceneview.h"

#include <QFileInfo>

namespace {

// The key under which the files of a type share its icon; no file's path
// looks like it.
std::string TypeIconKey(const std::string &mime) { return "type:" + mime; }

}  // namespace

ScenePreviews::ScenePreviews(SceneView &view, const std::string &cacheRoot, QDBusConnection bus)
    : view_(view), thumbnailer_(bus), maker_(platform::ThumbnailCache(cacheRoot), platform::SpareProcessors(), &thumbnailer_)
{
    connect(&maker_, &platform::PreviewMaker::previewMade, this, [this](const QString &path, const QImage &picture) {
        const std::string shown = path.toStdString();
        view_.ShowFilePicture(shown, shown, picture);
    });
    connect(&maker_, &platform::PreviewMaker::previewMissing, this, &ScenePreviews::ShowTypeIcon);
    thumbnailer_.AskSupported();
    view_.SetFilePictureSource(this);
}

ScenePreviews::~ScenePreviews() { view_.SetFilePictureSource(nullptr); }

void ScenePreviews::Want(std::span<const WantedFile> files)
{
    asked_.clear();
    for (const WantedFile &file : files)
        asked_.emplace_back(file.path, file.rank);
    maker_.Request(asked_);
}

void ScenePreviews::Forget() { maker_.Forget(); }

// The type by the name, as the file panel shows it; a null picture where
// the theme draws no icon for it, so the box keeps its own.
void ScenePreviews::ShowTypeIcon(const QString &path)
{
    const std::string mime = platform::MimeTypeByName(QFileInfo(path).fileName().toStdString());
    view_.ShowFilePicture(path.toStdString(), TypeIconKey(mime), IconOfType(mime));
}

const QImage &ScenePreviews::IconOfType(const std::string &mime)
{
    const QString key = QString::fromStdString(mime);
    auto found = iconsByType_.find(key);
    if (found == iconsByType_.end()) {
        const QIcon icon = platform::TypeIcon(mime);
        found = iconsByType_.insert(key, icon.isNull() ? QImage() : icon.pixmap(IconEdge, IconEdge).toImage());
    }
    return *found;
}
