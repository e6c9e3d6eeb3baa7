#include "platform/filepreview.h"
#include "platform/filelist.h"
#include "platform/filetypes.h"

#include <sys/stat.h>

namespace platform {
namespace {

using Kind = FilePreview::Kind;

// The subject of a regular file, outside the cache; no uri otherwise.
ThumbnailSubject SubjectOf(const ThumbnailCache &cache, const std::string &path)
{
    struct stat st {};
    if (cache.Holds(path) || stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    return {FileUri(path), int64_t(st.st_mtim.tv_sec), int64_t(st.st_size), std::string(), st.st_mtim.tv_nsec};
}

}  // namespace

FilePreview FindCachedPreview(const ThumbnailCache &cache, const std::string &path, ThumbnailFlavor flavor)
{
    FilePreview preview{Kind::TypeIcon, {}, SubjectOf(cache, path)};
    if (preview.subject.uri.empty())
        return preview;
    if (std::optional<QImage> cached = cache.Find(preview.subject, flavor))
        return {Kind::Picture, std::move(*cached), std::move(preview.subject)};
    return preview;
}

FilePreview FindOrMakePreview(const ThumbnailCache &cache, const std::string &path, ThumbnailFlavor flavor,
                              const PictureLimits &limits)
{
    FilePreview preview = FindCachedPreview(cache, path, flavor);
    if (preview.kind == Kind::Picture || preview.subject.uri.empty() || cache.HasFailed(preview.subject))
        return preview;
    preview.subject.mime = MimeTypeOfFile(path);
    if (!ReadablePictureType(preview.subject.mime))
        return {Kind::ForThumbnailer, {}, std::move(preview.subject)};
    PictureThumbnail made = MakePictureThumbnail(path, FlavorEdge(flavor), limits);
    if (made.outcome == PictureThumbnail::Outcome::Made) {
        cache.Store(preview.subject, flavor, made.picture);
        return {Kind::Picture, std::move(made.picture), std::move(preview.subject)};
    }
    if (LastingFailure(made.outcome))
        cache.RecordFailure(preview.subject);
    return preview;
}

}  // namespace platform
