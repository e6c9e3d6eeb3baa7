#include "platform/thumbnailerclient.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QTimer>

namespace platform {
namespace {

const QString Service = QStringLiteral("org.freedesktop.thumbnails.Thumbnailer1");
const QString ObjectPath = QStringLiteral("/org/freedesktop/thumbnails/Thumbnailer1");
const QString Interface = QStringLiteral("org.freedesktop.thumbnails.Thumbnailer1");

QDBusMessage Call(const QString &method) { return QDBusMessage::createMethodCall(Service, ObjectPath, Interface, method); }

}  // namespace

ThumbnailerClient::ThumbnailerClient(QDBusConnection bus, QObject *parent) : QObject(parent), bus_(std::move(bus))
{
    bus_.connect(Service, ObjectPath, Interface, "Ready", this, SLOT(OnReady(uint, QStringList)));
    bus_.connect(Service, ObjectPath, Interface, "Error", this, SLOT(OnError(uint, QStringList, int, QString)));
    bus_.connect(Service, ObjectPath, Interface, "Finished", this, SLOT(OnFinished(uint)));
}

void ThumbnailerClient::AskSupported()
{
    auto *call = new QDBusPendingCallWatcher(bus_.asyncCall(Call("GetSupported")), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this, call] {
        QDBusPendingReply<QStringList, QStringList> reply = *call;
        call->deleteLater();
        if (reply.isValid()) {
            const QStringList schemes = reply.argumentAt<0>(), types = reply.argumentAt<1>();
            for (qsizetype i = 0; i < schemes.size() && i < types.size(); ++i)
                if (schemes[i] == "file")
                    types_.insert(types[i]);
        }
        known_ = true;
        emit supportedKnown();
    });
}

bool ThumbnailerClient::Supports(const std::string &mime) const { return types_.contains(QString::fromStdString(mime)); }

void ThumbnailerClient::Request(const std::string &uri, const std::string &mime, ThumbnailFlavor flavor)
{
    const QString key = QString::fromStdString(uri);
    if (waiting_.contains(key))
        return;
    waiting_.insert(key, flavor);
    unsent_[int(flavor)].emplace_back(key, QString::fromStdString(mime));
    if (!sendPlanned_) {
        sendPlanned_ = true;
        QTimer::singleShot(0, this, &ThumbnailerClient::SendQueued);
    }
}

void ThumbnailerClient::SendQueued()
{
    sendPlanned_ = false;
    for (ThumbnailFlavor flavor : {ThumbnailFlavor::Normal, ThumbnailFlavor::Large}) {
        auto &unsent = unsent_[int(flavor)];
        if (unsent.empty())
            continue;
        QStringList uris, types;
        for (const auto &[uri, type] : unsent) {
            uris << uri;
            types << type;
        }
        unsent.clear();
        QDBusMessage queue = Call("Queue");
        queue << uris << types << QString(FlavorName(flavor)) << QStringLiteral("default") << 0u;
        auto *call = new QDBusPendingCallWatcher(bus_.asyncCall(queue), this);
        ++queueCalls_;
        connect(call, &QDBusPendingCallWatcher::finished, this, [this, call, uris] { Queued(call, uris); });
    }
}

void ThumbnailerClient::Queued(QDBusPendingCallWatcher *call, const QStringList &uris)
{
    QDBusPendingReply<uint> reply = *call;
    call->deleteLater();
    const bool finished = reply.isValid() && finishedEarly_.contains(reply.value());
    if (--queueCalls_ == 0)
        finishedEarly_.clear();
    if (!reply.isValid() || finished) {
        for (const QString &uri : uris)
            Answer(uri, false);
        return;
    }
    // Answers that came before the handle did are already given.
    QStringList open;
    for (const QString &uri : uris)
        if (waiting_.contains(uri))
            open << uri;
    handles_.insert(reply.value(), open);
}

void ThumbnailerClient::Answer(const QString &uri, bool made)
{
    if (!waiting_.remove(uri))
        return;
    if (made)
        emit ready(uri);
    else
        emit failed(uri);
}

void ThumbnailerClient::OnReady(uint, const QStringList &uris)
{
    for (const QString &uri : uris)
        Answer(uri, true);
}

void ThumbnailerClient::OnError(uint, const QStringList &uris, int, const QString &)
{
    for (const QString &uri : uris)
        Answer(uri, false);
}

void ThumbnailerClient::OnFinished(uint handle)
{
    // Whatever the service neither made nor refused will not come. A request
    // may finish before its handle has come back to us.
    if (!handles_.contains(handle) && queueCalls_ > 0)
        finishedEarly_.insert(handle);
    for (const QString &uri : handles_.take(handle))
        Answer(uri, false);
}

}  // namespace platform
