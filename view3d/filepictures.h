#pragma once

#include "view3d/atlaspacker.h"

#include <QImage>
#include <cstdint>
#include <deque>
#include <functional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

// A file the scene would show, with its rank (the distance from the eye).
struct WantedFile {
    std::string path;  // absolute
    double rank = 0;
};

// Where the pictures of files (thumbnails, type icons) come from. The scene
// asks for the files it would show, the nearest first; whoever makes the
// pictures answers through FilePictures::Show, on the scene's thread.
class FilePictureSource {
public:
    virtual ~FilePictureSource() = default;
    // The pictures of the files are wanted, those of a lower rank sooner.
    // Asking again for a file not yet answered only changes its rank.
    virtual void Want(std::span<const WantedFile> files) = 0;
    // Nothing asked before is wanted any more.
    virtual void Forget() = 0;
};

// A picture as the scene draws it: the atlas page's texture slot, the
// picture's span in it and its size relative to its longer edge.
struct FilePictureLook {
    int page = 0;
    AtlasSpan span{};
    float width = 1, height = 1;
};

// The pictures of the shown files in shared atlas pages of a bounded
// number. The nearest files (as many as the pages hold cells) are wanted;
// a picture arriving takes a cell at once, giving back the one least
// lately wanted where none is free, and is uploaded a few per frame, so
// that no frame waits for many. Files of one type share their type's icon,
// one picture under one key.
class FilePictures {
public:
    struct Limits {
        int pageEdge = 2048;
        int pages = 4;  // 16 MiB a page at 2048 x 2048: 64 MiB in all
        int cellEdge = 128;
        int uploadsPerFrame = 24;
    };
    // Puts picture (RGBA, at most a cell) at x, y of the page.
    using Upload = std::function<void(int page, int x, int y, const QImage &picture)>;

    FilePictures(Limits limits, Upload upload);

    // How many files can show a picture at once: one a cell.
    int Capacity() const { return capacity_; }
    const Limits &Bounds() const { return limits_; }

    // The files of this moment, any order: the nearest Capacity() are
    // wanted, and those never asked for (or whose picture gave its cell
    // back) go to source with their ranks, all in one call. A file is asked for once: its
    // answer may be on its way from the desktop's thumbnailer.
    void Want(std::span<const WantedFile> files, FilePictureSource &source);
    // The picture of the file at path, under key (shared by every file
    // that shows the same picture). A null picture: the file shows none and
    // is not asked for again. Pictures of files no longer wanted are dropped.
    void Show(const std::string &path, const std::string &key, const QImage &picture);
    // Uploads up to the bound of waiting pictures, the first come first;
    // how many it uploaded.
    int UploadWaiting();
    // What the file shows: nothing until its picture is uploaded.
    const FilePictureLook *Find(const std::string &path) const;
    // Forgets every file and picture, and gives every cell back.
    void Clear();

    int PagesInUse() const { return packer_.PagesInUse(); }
    size_t Waiting() const { return waiting_.size(); }

private:
    struct Picture {
        AtlasPlace place;
        FilePictureLook look;
        bool uploaded = false;
        uint64_t lastWanted = 0;  // the Want pass that last wanted one of its files
    };
    struct PendingUpload {
        std::string key;
        AtlasPlace place;
        QImage picture;
    };
    enum class FileState { Asked, Shown, Plain };
    struct File {
        FileState state = FileState::Asked;
        std::string key;  // of its picture, once shown
    };

    bool IsWanted(const std::string &path) const;
    Picture *PlaceNew(const std::string &key, const QImage &picture);
    bool EvictLeastWanted();
    static bool SamePlace(const AtlasPlace &a, const AtlasPlace &b);

    Limits limits_;
    Upload upload_;
    AtlasPacker packer_;
    int capacity_;
    uint64_t pass_ = 0;
    std::unordered_map<std::string, uint64_t> wanted_;  // path: the pass that wanted it
    std::unordered_map<std::string, File> files_;
    std::unordered_map<std::string, Picture> pictures_;  // by key
    std::deque<PendingUpload> waiting_;
    std::vector<WantedFile> asking_;  // of the last Want, kept for its memory
};
