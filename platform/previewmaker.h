#pragma once

#include "platform/filepreview.h"
#include "platform/rankedqueue.h"

#include <QObject>
#include <condition_variable>
#include <mutex>
#include <map>
#include <set>
#include <span>
#include <string>
#include <thread>
#include <vector>

// Finds and makes the previews of files on helper threads of its own, the
// lowest rank (the nearest object) first, and hands each one to the thread
// that made the maker through its signals. The desktop's thumbnailer, where
// one is given, makes those of the types Qt cannot read.
namespace platform {

class ThumbnailerClient;

class PreviewMaker : public QObject {
    Q_OBJECT

public:
    PreviewMaker(ThumbnailCache cache, size_t helpers, ThumbnailerClient *thumbnailer = nullptr,
                 QObject *parent = nullptr);
    ~PreviewMaker() override;

    // Asks for the preview of the file at path (absolute). Asking again
    // before it is served only changes its rank.
    void Request(const std::string &path, double rank);
    // The same for many files at once, (path, rank) each, under one lock.
    void Request(std::span<const std::pair<std::string, double>> ranked);
    // Drops every request not yet served (the files are no longer shown).
    void Forget();

signals:
    // The thumbnail of path.
    void previewMade(const QString &path, const QImage &picture);
    // path gets no thumbnail: its type's icon stands for it.
    void previewMissing(const QString &path);

private:
    void Serve();
    void Deliver(const std::string &path, FilePreview preview);
    void AskThumbnailer(const std::string &path, const ThumbnailSubject &subject);
    void ThumbnailerAnswered(const QString &uri, bool made);
    ThumbnailCache cache_;
    ThumbnailerClient *thumbnailer_;
    std::mutex mutex_;
    std::condition_variable work_;
    RankedQueue queue_;
    std::set<std::string> fromCacheOnly_;  // made by the thumbnailer: only read back
    bool stopping_ = false;
    std::vector<std::thread> helpers_;
    std::vector<std::pair<std::string, ThumbnailSubject>> untold_;  // waiting for the thumbnailer's types
    std::map<QString, std::string> askedPaths_;                    // by URI
};

}  // namespace platform
