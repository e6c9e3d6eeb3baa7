#pragma once

#include "platform/filemanagerservice.h"

#include <memory>

class TForma;

// What other programs ask through "show in folder": the folder, or the
// item's folder with the item current, opens in the first view (only the
// first of several paths: there is one first view), the window comes to
// the front, and for properties the attribute dialog opens on the item.
// A path that is not there (or, for a folder, is no directory) is refused
// with a log line.
class ShowRequests : public platform::FileManagerRequests {
public:
    explicit ShowRequests(TForma &form);
    ~ShowRequests() override;

    // Serves the requests on connection; false when it cannot.
    bool Serve(QDBusConnection connection);

    void ShowFolders(const std::vector<std::string> &paths) override;
    void ShowNetworkFolder(const std::string &address) override;
    void ShowItems(const std::vector<std::string> &paths) override;
    void ShowItemProperties(const std::vector<std::string> &paths) override;

private:
    bool ShowItem(const std::vector<std::string> &paths);
    bool Refused(const std::string &path, bool folder);
    void ComeForward();

    TForma &form_;
    std::unique_ptr<platform::FileManagerService> service_;
};
