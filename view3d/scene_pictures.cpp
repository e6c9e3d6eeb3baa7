// The files' pictures on their boxes while the previews switch is on: the
// nearest files of the shown directory asked for, the pictures that came
// uploaded a few a frame, and each entry's picture found once a step so
// that the pass only reads it.
#include "view3d/sceneview.h"

#include <algorithm>
#include <cmath>

namespace {

// Entries behind the eye come after every entry in front of it.
constexpr float BehindTheEye = 1e6f;

float RankOf(const ViewVectors &view, Vec3 position)
{
    const Vec3 forward = view.lookAt - view.eye, offset = position - view.eye;
    const float distance = std::sqrt(offset.x * offset.x + offset.y * offset.y + offset.z * offset.z);
    const bool behind = forward.x * offset.x + forward.y * offset.y + forward.z * offset.z < 0;
    return behind ? distance + BehindTheEye : distance;
}

}  // namespace

void SceneView::SetFilePictureSource(FilePictureSource *source)
{
    ForgetPictures();
    pictureSource_ = source;
}

void SceneView::ShowFilePicture(const std::string &path, const std::string &key, const QImage &picture)
{
    resources_.filePictures.Show(path, key, picture);
    RequestFrame();
}

// The pictures asked for are no longer wanted and every cell is given back;
// the pages' textures stay until the switch goes off.
void SceneView::ForgetPictures()
{
    if (pictureSource_)
        pictureSource_->Forget();
    resources_.filePictures.Clear();
    picturesDirectory_.clear();
    entryPictures_.clear();
}

void SceneView::PreparePictures()
{
    if (!switches_.previews || !pictureSource_)
        return;
    const SceneModel model = SceneModelOf(*this);
    const std::string &directory = model.depth > 0 ? model.drives->viewPath[size_t(navigator_.ActiveView())] : "";
    if (directory != picturesDirectory_) {
        ForgetPictures();
        picturesDirectory_ = directory;
    }
    if (directory.empty())
        return;
    if (loop_.firstPaintDone)
        resources_.filePictures.UploadWaiting();
    FindEntryPictures(model);
}

// The files (not the directories) nearest the eye, as many as can show a
// picture at once, are wanted; their paths are made for them alone.
void SceneView::FindEntryPictures(const SceneModel &model)
{
    FilePictures &pictures = resources_.filePictures;
    std::vector<std::pair<float, int>> ranked;
    ranked.reserve(model.entries.size());
    for (int i = 0; i < int(model.entries.size()); ++i)
        if (!model.entries[size_t(i)]->IsDirectory() && !model.entries[size_t(i)]->IsParent())
            ranked.push_back({RankOf(scene_.camera.view, model.places[size_t(i)].drawPos), i});
    if (int(ranked.size()) > pictures.Capacity()) {
        std::nth_element(ranked.begin(), ranked.begin() + pictures.Capacity(), ranked.end());
        ranked.resize(size_t(pictures.Capacity()));
    }
    wantedFiles_.resize(ranked.size());
    for (size_t k = 0; k < ranked.size(); ++k) {
        wantedFiles_[k].path.assign(picturesDirectory_).append(model.entries[size_t(ranked[k].second)]->name);
        wantedFiles_[k].rank = ranked[k].first;
    }
    pictures.Want(wantedFiles_, *pictureSource_);
    entryPictures_.assign(model.entries.size(), EntryPicture{});
    for (size_t k = 0; k < ranked.size(); ++k)
        if (const FilePictureLook *look = pictures.Find(wantedFiles_[k].path))
            entryPictures_[size_t(ranked[k].second)] = {model.entries[size_t(ranked[k].second)], *look};
}
