#pragma once

#include "platform/previewmaker.h"
#include "platform/thumbnailerclient.h"
#include "view3d/filepictures.h"

#include <QDBusConnection>
#include <QHash>
#include <QImage>
#include <QObject>
#include <string>
#include <utility>
#include <vector>

class SceneView;

// The scene's files' pictures from the desktop: thumbnails from the shared
// cache, made from pictures on helper threads or by the desktop's
// thumbnailer, and where none comes the icon of the file's type from the
// icon theme, one picture per type. Made when the previews switch first
// goes on; the scene asks it until it goes away.
class ScenePreviews : public QObject, public FilePictureSource {
    Q_OBJECT

public:
    // The edge the type icons are drawn at: a cell of the scene's atlas.
    static constexpr int IconEdge = 128;

    ScenePreviews(SceneView &view, const std::string &cacheRoot, QDBusConnection bus);
    ~ScenePreviews() override;

    void Want(std::span<const WantedFile> files) override;
    void Forget() override;

private:
    void ShowTypeIcon(const QString &path);
    const QImage &IconOfType(const std::string &mime);

    SceneView &view_;
    platform::ThumbnailerClient thumbnailer_;
    platform::PreviewMaker maker_;
    QHash<QString, QImage> iconsByType_;
    std::vector<std::pair<std::string, double>> asked_;  // kept for its memory
};
