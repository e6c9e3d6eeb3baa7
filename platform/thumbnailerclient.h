#pragma once

#include "platform/thumbnailcache.h"

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <string>
#include <utility>

class QDBusPendingCallWatcher;

// A client of the desktop's thumbnailer service,
// org.freedesktop.thumbnails.Thumbnailer1 on the session bus (Debian's
// tumbler), for the types Qt's readers cannot decode: PDFs, videos, fonts.
// The service writes its thumbnails into the shared cache; the client
// tells when one is there or will not come.
namespace platform {

class ThumbnailerClient : public QObject {
    Q_OBJECT

public:
    explicit ThumbnailerClient(QDBusConnection bus, QObject *parent = nullptr);

    // Asks the service which types it thumbnails (the bus starts it where it
    // is installed); supportedKnown follows the answer, also when none comes.
    void AskSupported();
    bool Known() const { return known_; }
    // Whether the service makes thumbnails of file: URIs of type mime.
    bool Supports(const std::string &mime) const;

    // Asks for the thumbnail of uri (a file of type mime); requests made in
    // one turn of the event loop go to the service together. Each uri is
    // answered once, by ready or by failed.
    void Request(const std::string &uri, const std::string &mime, ThumbnailFlavor flavor);

signals:
    void supportedKnown();
    void ready(const QString &uri);
    void failed(const QString &uri);

private slots:
    void OnReady(uint handle, const QStringList &uris);
    void OnError(uint handle, const QStringList &uris, int code, const QString &message);
    void OnFinished(uint handle);

private:
    void SendQueued();
    void Answer(const QString &uri, bool made);
    void Queued(QDBusPendingCallWatcher *call, const QStringList &uris);
    QDBusConnection bus_;
    bool known_ = false;
    QSet<QString> types_;
    QHash<QString, ThumbnailFlavor> waiting_;  // asked, not yet answered
    std::vector<std::pair<QString, QString>> unsent_[2];  // uri and type, by flavor
    bool sendPlanned_ = false;
    QHash<uint, QStringList> handles_;  // the service's requests and their URIs
    int queueCalls_ = 0;                 // Queue calls not yet answered
    QSet<uint> finishedEarly_;           // finished while a Queue call was unanswered
};

}  // namespace platform
