#pragma once

#include <QImage>
#include <cstdint>
#include <optional>
#include <string>

// The freedesktop.org thumbnail cache that every file manager of the desktop
// shares: $XDG_CACHE_HOME/thumbnails/{normal,large}/MD5(URI).png, each
// picture carrying the URI and the modification time of the file it shows,
// and fail/<program>-<version>/ for files a program could not thumbnail.
namespace platform {

// The cache's folders by the longest edge of their pictures.
enum class ThumbnailFlavor { Normal, Large };
int FlavorEdge(ThumbnailFlavor flavor);
const char *FlavorName(ThumbnailFlavor flavor);

// The file a thumbnail stands for, as the picture's keys record it.
struct ThumbnailSubject {
    std::string uri;    // Thumb::URI
    int64_t mtime = 0;  // Thumb::MTime, whole seconds
    int64_t size = 0;   // Thumb::Size
    std::string mime;   // Thumb::Mime
    long mtimeNanoseconds = 0;  // below the second, for keys that give it
};

// Whether a picture's Thumb::MTime names the time of subject: the whole
// seconds, as the standard writes them, or seconds with a fraction (as
// tumbler writes them) that agrees with the file's time below the second.
bool SameModificationTime(const QString &key, const ThumbnailSubject &subject);

// The name of the cache file for uri: the MD5 of its bytes in hex, ".png".
std::string ThumbnailFileName(const std::string &uri);
// The cache folder of the user's desktop, from the environment; empty when
// neither XDG_CACHE_HOME nor HOME gives an absolute path.
std::string DesktopThumbnailRoot();

class ThumbnailCache {
public:
    // root is the cache folder (".../thumbnails", without the final "/");
    // failures are recorded under fail/<failFolder>/.
    explicit ThumbnailCache(std::string root, std::string failFolder = "orvanto-" ORVANTO_VERSION);

    const std::string &Root() const { return root_; }

    // The valid cached picture of subject: a regular file (no link), of a
    // bounded size, a PNG no larger than its flavor, whose URI and time
    // match. Nothing for a missing, stale, foreign or broken one.
    std::optional<QImage> Find(const ThumbnailSubject &subject, ThumbnailFlavor flavor) const;
    // Whether a failure is recorded for subject as it is now.
    bool HasFailed(const ThumbnailSubject &subject) const;

    // Writes picture with subject's keys: a temporary file of mode 0600 in
    // the flavor's folder renamed over the name, folders made with mode 0700,
    // never through a symbolic link. False, with nothing left behind, when
    // any step fails.
    bool Store(const ThumbnailSubject &subject, ThumbnailFlavor flavor, const QImage &picture) const;
    bool RecordFailure(const ThumbnailSubject &subject) const;

    // Whether path lies inside the cache, whose pictures get no thumbnails.
    bool Holds(const std::string &absolutePath) const;

private:
    std::optional<QImage> ReadKeyed(const std::string &folder, const ThumbnailSubject &subject, int maxEdge) const;
    bool WriteKeyed(const std::string &folder, const ThumbnailSubject &subject, QImage picture) const;
    std::string root_;
    std::string failFolder_;
};

}  // namespace platform
