#include "platform/previewmaker.h"
#include "platform/thumbnailerclient.h"

namespace platform {

namespace {
constexpr ThumbnailFlavor Flavor = ThumbnailFlavor::Normal;
}

PreviewMaker::PreviewMaker(ThumbnailCache cache, size_t helpers, ThumbnailerClient *thumbnailer, QObject *parent)
    : QObject(parent), cache_(std::move(cache)), thumbnailer_(thumbnailer)
{
    for (size_t i = 0; i < std::max<size_t>(helpers, 1); ++i)
        helpers_.emplace_back([this] { Serve(); });
    if (!thumbnailer_)
        return;
    connect(thumbnailer_, &ThumbnailerClient::ready, this, [this](const QString &uri) { ThumbnailerAnswered(uri, true); });
    connect(thumbnailer_, &ThumbnailerClient::failed, this,
            [this](const QString &uri) { ThumbnailerAnswered(uri, false); });
    connect(thumbnailer_, &ThumbnailerClient::supportedKnown, this, [this] {
        for (const auto &[path, subject] : std::exchange(untold_, {}))
            AskThumbnailer(path, subject);
    });
}

PreviewMaker::~PreviewMaker()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.Clear();
    }
    work_.notify_all();
    for (std::thread &helper : helpers_)
        helper.join();
}

void PreviewMaker::Request(const std::string &path, double rank)
{
    {
        std::lock_guard lock(mutex_);
        queue_.Put(path, rank);
    }
    work_.notify_one();
}

void PreviewMaker::Request(std::span<const std::pair<std::string, double>> ranked)
{
    {
        std::lock_guard lock(mutex_);
        for (const auto &[path, rank] : ranked)
            queue_.Put(path, rank);
    }
    work_.notify_all();
}

void PreviewMaker::Forget()
{
    std::lock_guard lock(mutex_);
    queue_.Clear();
    fromCacheOnly_.clear();
}

void PreviewMaker::Serve()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        work_.wait(lock, [this] { return stopping_ || !queue_.Empty(); });
        if (stopping_)
            return;
        const std::string path = *queue_.Take();
        const bool cacheOnly = fromCacheOnly_.erase(path) > 0;
        lock.unlock();
        FilePreview preview =
            cacheOnly ? FindCachedPreview(cache_, path, Flavor) : FindOrMakePreview(cache_, path, Flavor);
        QMetaObject::invokeMethod(
            this, [this, path, preview = std::move(preview)]() mutable { Deliver(path, std::move(preview)); },
            Qt::QueuedConnection);
        lock.lock();
    }
}

void PreviewMaker::Deliver(const std::string &path, FilePreview preview)
{
    const QString shown = QString::fromStdString(path);
    if (preview.kind == FilePreview::Kind::Picture)
        emit previewMade(shown, preview.picture);
    else if (preview.kind == FilePreview::Kind::ForThumbnailer && thumbnailer_)
        AskThumbnailer(path, preview.subject);
    else
        emit previewMissing(shown);
}

void PreviewMaker::AskThumbnailer(const std::string &path, const ThumbnailSubject &subject)
{
    if (!thumbnailer_->Known()) {
        untold_.emplace_back(path, subject);
        return;
    }
    if (!thumbnailer_->Supports(subject.mime)) {
        emit previewMissing(QString::fromStdString(path));
        return;
    }
    askedPaths_[QString::fromStdString(subject.uri)] = path;
    thumbnailer_->Request(subject.uri, subject.mime, Flavor);
}

void PreviewMaker::ThumbnailerAnswered(const QString &uri, bool made)
{
    auto asked = askedPaths_.find(uri);
    if (asked == askedPaths_.end())
        return;
    const std::string path = std::move(asked->second);
    askedPaths_.erase(asked);
    if (!made) {
        emit previewMissing(QString::fromStdString(path));
        return;
    }
    {
        std::lock_guard lock(mutex_);
        fromCacheOnly_.insert(path);
        queue_.Put(path, -1.0);
    }
    work_.notify_one();
}

}  // namespace platform
