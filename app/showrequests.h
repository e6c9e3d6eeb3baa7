#pragma once

#include "platform/filemanagerservice.h"

#include <memory>

class TForma;

// What other programs ask through "show in folder": the folder, or the
// item's folder with the item current, opens in the first view (only the
// first of several paths: there is one first view), the window comes to
// the front, and for properties the attribute dialog opens on the item.
class ShowRequests : public platform::FileManagerRequests {
public:
    explicit ShowRequests(TForma &form);
    ~ShowRequests() override;

    // Serves the requests on connection; false when it cannot.
    bool Serve(QDBusConnection connection);

    void ShowFolders(const std::vector<std::string> &paths) override;
    void ShowItems(const std::vector<std::string> &paths) override;
    void ShowItemProperties(const std::vector<std::string> &paths) override;

private:
    bool ShowItem(const std::vector<std::string> &paths);
    void ComeForward();

    TForma &form_;
    std::unique_ptr<platform::FileManagerService> service_;
};
