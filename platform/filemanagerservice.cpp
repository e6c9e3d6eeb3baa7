#include "platform/filemanagerservice.h"

#include "platform/filelist.h"
#include "platform/networkplaces.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

namespace platform {
namespace {

const QString ServiceName = QStringLiteral("org.freedesktop.FileManager1");
const QString ObjectPath = QStringLiteral("/org/freedesktop/FileManager1");

std::vector<std::string> LocalPaths(const QStringList &uris)
{
    const std::string host = LocalHostName();
    std::vector<std::string> paths;
    for (const QString &uri : uris)
        if (std::optional<std::string> path = LocalPathOfUri(uri.toStdString(), host))
            paths.push_back(*path);
    return paths;
}

}  // namespace

FileManagerService::FileManagerService(FileManagerRequests &requests, QObject *parent)
    : QObject(parent), requests_(requests)
{
}

bool FileManagerService::Register(QDBusConnection connection)
{
    if (!connection.isConnected() || !connection.registerObject(ObjectPath, this, QDBusConnection::ExportAllSlots))
        return false;
    QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply = connection.interface()->registerService(
        ServiceName, QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered)
        return true;
    connection.unregisterObject(ObjectPath);
    return false;
}

void FileManagerService::ShowFolders(const QStringList &uris, const QString &)
{
    std::vector<std::string> paths = LocalPaths(uris);
    if (paths.empty()) {
        for (const QString &uri : uris) {
            if (IsNetworkAddress(uri.toStdString())) {
                requests_.ShowNetworkFolder(uri.toStdString());
                return;
            }
        }
    }
    requests_.ShowFolders(paths);
}

void FileManagerService::ShowItems(const QStringList &uris, const QString &)
{
    requests_.ShowItems(LocalPaths(uris));
}

void FileManagerService::ShowItemProperties(const QStringList &uris, const QString &)
{
    requests_.ShowItemProperties(LocalPaths(uris));
}

}  // namespace platform
