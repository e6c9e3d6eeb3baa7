#pragma once

#include <QObject>
#include <QStringList>
#include <string>
#include <vector>

class QDBusConnection;

// The "show in folder" service of the desktop, org.freedesktop.FileManager1
// at /org/freedesktop/FileManager1: browsers, editors and other file
// managers ask it to show folders, to show items in their folders and to
// show items' properties. Each request passes on the local paths its URIs
// name (file: URIs of this machine; the rest are left out); folders of which
// none is local pass on the first address of a network place instead.
namespace platform {

class FileManagerRequests {
public:
    virtual ~FileManagerRequests() = default;
    virtual void ShowFolders(const std::vector<std::string> &paths) = 0;
    // sftp://, smb://, dav(s)://, ftp://, as IsNetworkAddress tells.
    virtual void ShowNetworkFolder(const std::string &address) = 0;
    virtual void ShowItems(const std::vector<std::string> &paths) = 0;
    virtual void ShowItemProperties(const std::vector<std::string> &paths) = 0;
};

class FileManagerService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    explicit FileManagerService(FileManagerRequests &requests, QObject *parent = nullptr);

    // Serves on connection. False, with the bus left as it was, when the
    // bus cannot be reached or another program owns the name already.
    bool Register(QDBusConnection connection);

public slots:
    void ShowFolders(const QStringList &uris, const QString &startupId);
    void ShowItems(const QStringList &uris, const QString &startupId);
    void ShowItemProperties(const QStringList &uris, const QString &startupId);

private:
    FileManagerRequests &requests_;
};

}  // namespace platform
