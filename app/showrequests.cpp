#include "app/showrequests.h"

#include "app/forma.h"
#include "app/maincommands.h"

#include <QDBusConnection>

ShowRequests::ShowRequests(TForma &form) : form_(form) {}

ShowRequests::~ShowRequests() = default;

bool ShowRequests::Serve(QDBusConnection connection)
{
    service_ = std::make_unique<platform::FileManagerService>(*this);
    if (service_->Register(connection))
        return true;
    service_.reset();
    return false;
}

void ShowRequests::ComeForward()
{
    form_.showNormal();
    form_.raise();
    form_.activateWindow();
}

void ShowRequests::ShowFolders(const std::vector<std::string> &paths)
{
    if (paths.empty())
        return;
    std::string folder = paths.front() == "/" ? paths.front() : paths.front() + "/";
    form_.Nav().OpenDirectoryInView(0, folder);
    ComeForward();
}

bool ShowRequests::ShowItem(const std::vector<std::string> &paths)
{
    if (paths.empty() || !form_.Nav().ShowObject(paths.front()))
        return false;
    ComeForward();
    const std::string name = paths.front().substr(paths.front().find_last_of('/') + 1);
    return form_.Nav().HasCurrent() && form_.Nav().Current().name == name;
}

void ShowRequests::ShowItems(const std::vector<std::string> &paths)
{
    ShowItem(paths);
}

void ShowRequests::ShowItemProperties(const std::vector<std::string> &paths)
{
    if (ShowItem(paths))
        form_.Commands().OpenAttributeDialog();
}
