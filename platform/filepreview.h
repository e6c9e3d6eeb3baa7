#pragma once

#include "platform/picturethumbnail.h"
#include "platform/thumbnailcache.h"

#include <QImage>
#include <string>

// What a file shows of itself: its thumbnail from the shared cache, one
// made of its picture and written back, or word that only its type's icon
// can stand for it (or that the desktop's thumbnailer may make one).
namespace platform {

struct FilePreview {
    enum class Kind {
        Picture,        // picture holds the thumbnail
        TypeIcon,       // no thumbnail: the type's icon stands for the file
        ForThumbnailer, // Qt reads no such pictures; the desktop's service may
    };
    Kind kind = Kind::TypeIcon;
    QImage picture;
    ThumbnailSubject subject;  // uri, time, size and type of the file (uri empty if no file)
};

// Finds or makes the preview of the file at path (absolute), on a helper
// thread: never for a file inside the cache, nor for anything but a
// regular file; a failure to make one is recorded in the cache.
FilePreview FindOrMakePreview(const ThumbnailCache &cache, const std::string &path, ThumbnailFlavor flavor,
                              const PictureLimits &limits = {});
// The cached thumbnail alone, once the desktop's service has made it.
FilePreview FindCachedPreview(const ThumbnailCache &cache, const std::string &path, ThumbnailFlavor flavor);

}  // namespace platform
