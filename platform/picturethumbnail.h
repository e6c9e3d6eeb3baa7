#pragma once

#include <QImage>
#include <cstdint>
#include <string>

// Thumbnails made from pictures with Qt's image readers: the file is opened
// without blocking and read only when it is a regular file, its picture
// decoded already scaled where the reader can, and nothing larger than the
// limits is decoded at all.
namespace platform {

struct PictureLimits {
    int64_t maxFileBytes = int64_t(256) << 20;
    int64_t maxPixels = 100'000'000;  // of the picture as stored, before scaling
    int maxAllocationMiB = 512;       // what a reader may allocate while decoding
};

struct PictureThumbnail {
    enum class Outcome {
        Made,
        NotAFile,    // no regular file (a FIFO, a device, gone): nothing was read
        Unreadable,  // could not be opened
        TooLarge,    // beyond the limits: not decoded
        Broken,      // no picture a reader could decode
    };
    Outcome outcome = Outcome::Broken;
    QImage picture;  // when made: fits in the edge, proportions kept
};

// Whether a failure of this outcome belongs in the cache's failure records:
// the file's content is at fault, so trying again gives the same.
bool LastingFailure(PictureThumbnail::Outcome outcome);

// Whether Qt's readers decode pictures of this MIME type.
bool ReadablePictureType(const std::string &mime);

PictureThumbnail MakePictureThumbnail(const std::string &path, int edge, const PictureLimits &limits = {});

}  // namespace platform
