#include "view3d/filepictures.h"

#include <algorithm>
#include <limits>

FilePictures::FilePictures(Limits limits, Upload upload)
    : limits_(limits), upload_(std::move(upload)), packer_(limits.pageEdge, limits.pages),
      capacity_(limits.pages * (limits.pageEdge / limits.cellEdge) * (limits.pageEdge / limits.cellEdge))
{
}

void FilePictures::Want(std::span<const WantedFile> files, FilePictureSource &source)
{
    ++pass_;
    std::vector<const WantedFile *> nearest;
    nearest.reserve(files.size());
    for (const WantedFile &file : files)
        nearest.push_back(&file);
    const auto byRank = [](const WantedFile *a, const WantedFile *b) { return a->rank < b->rank; };
    if (int(nearest.size()) > capacity_) {
        std::nth_element(nearest.begin(), nearest.begin() + capacity_, nearest.end(), byRank);
        nearest.resize(size_t(capacity_));
    }
    asking_.clear();
    for (const WantedFile *wanted : nearest) {
        wanted_[wanted->path] = pass_;
        auto [file, added] = files_.try_emplace(wanted->path);
        if (added) {
            asking_.push_back(*wanted);
            continue;
        }
        if (file->second.state != FileState::Shown)
            continue;
        const auto picture = pictures_.find(file->second.key);
        if (picture != pictures_.end()) {
            picture->second.lastWanted = pass_;
            continue;
        }
        // Its picture gave its cell to a nearer one: asked for again.
        file->second = File{};
        asking_.push_back(*wanted);
    }
    if (!asking_.empty())
        source.Want(asking_);
}

bool FilePictures::IsWanted(const std::string &path) const
{
    const auto found = wanted_.find(path);
    return found != wanted_.end() && found->second == pass_;
}

void FilePictures::Show(const std::string &path, const std::string &key, const QImage &picture)
{
    const auto file = files_.find(path);
    if (file == files_.end() || file->second.state != FileState::Asked)
        return;
    if (!IsWanted(path)) {
        files_.erase(file);  // asked again should it come near
        return;
    }
    if (picture.isNull()) {
        file->second.state = FileState::Plain;
        return;
    }
    const auto shared = pictures_.find(key);
    if (shared != pictures_.end()) {
        shared->second.lastWanted = pass_;
    } else if (!PlaceNew(key, picture)) {
        return;  // no cell could be freed: it stays asked until the files are cleared
    }
    file->second = {FileState::Shown, key};
}

FilePictures::Picture *FilePictures::PlaceNew(const std::string &key, const QImage &picture)
{
    AtlasPlace place = packer_.Take(limits_.cellEdge);
    if (!place.Valid() && EvictLeastWanted())
        place = packer_.Take(limits_.cellEdge);
    if (!place.Valid())
        return nullptr;
    const int edge = limits_.cellEdge;
    QImage fitted = picture.width() > edge || picture.height() > edge
                        ? picture.scaled(edge, edge, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                        : picture;
    fitted.convertTo(QImage::Format_RGBA8888);
    const float longer = float(std::max(fitted.width(), fitted.height()));
    Picture &placed = pictures_[key];
    placed = {place,
              {place.page, packer_.Span(place, fitted.width(), fitted.height()), float(fitted.width()) / longer,
               float(fitted.height()) / longer},
              false,
              pass_};
    waiting_.push_back({key, place, std::move(fitted)});
    return &placed;
}

// The picture wanted least lately, none of whose files the last pass
// wanted, gives its cell back.
bool FilePictures::EvictLeastWanted()
{
    auto chosen = pictures_.end();
    uint64_t oldest = std::numeric_limits<uint64_t>::max();
    for (auto it = pictures_.begin(); it != pictures_.end(); ++it)
        if (it->second.lastWanted < pass_ && it->second.lastWanted < oldest) {
            oldest = it->second.lastWanted;
            chosen = it;
        }
    if (chosen == pictures_.end())
        return false;
    packer_.Give(chosen->second.place);
    pictures_.erase(chosen);
    return true;
}

int FilePictures::UploadWaiting()
{
    int uploaded = 0;
    while (!waiting_.empty() && uploaded < limits_.uploadsPerFrame) {
        const PendingUpload next = std::move(waiting_.front());
        waiting_.pop_front();
        const auto picture = pictures_.find(next.key);
        // A picture that gave its cell back before its turn is not uploaded.
        if (picture == pictures_.end() || picture->second.uploaded || !SamePlace(picture->second.place, next.place))
            continue;
        upload_(next.place.page, next.place.x, next.place.y, next.picture);
        picture->second.uploaded = true;
        ++uploaded;
    }
    return uploaded;
}

bool FilePictures::SamePlace(const AtlasPlace &a, const AtlasPlace &b)
{
    return a.page == b.page && a.x == b.x && a.y == b.y && a.edge == b.edge;
}

const FilePictureLook *FilePictures::Find(const std::string &path) const
{
    const auto file = files_.find(path);
    if (file == files_.end() || file->second.state != FileState::Shown)
        return nullptr;
    const auto picture = pictures_.find(file->second.key);
    return picture != pictures_.end() && picture->second.uploaded ? &picture->second.look : nullptr;
}

void FilePictures::Clear()
{
    wanted_.clear();
    files_.clear();
    pictures_.clear();
    waiting_.clear();
    packer_ = AtlasPacker(limits_.pageEdge, limits_.pages);
}
