#include "app/showrequests.h"

#include "app/forma.h"
#include "app/maincommands.h"
#include "app/texts.h"
#include "platform/displaytext.h"

#include <QDBusConnection>
#include <sys/stat.h>

namespace {

enum class PathIs { Missing, Directory, Other };

PathIs WhatIsAt(const std::string &path)
{
    struct stat st {};
    if (stat(path.c_str(), &st) != 0)
        return PathIs::Missing;
    return S_ISDIR(st.st_mode) ? PathIs::Directory : PathIs::Other;
}

std::string Parent(const std::string &path)
{
    const size_t slash = path.find_last_of('/');
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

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

// A request for a path that names no directory (or, for an item, no object
// in a directory) is refused with a log line, and the view stays where it
// is: it never moves to a directory that is not there.
bool ShowRequests::Refused(const std::string &path, bool folder)
{
    const PathIs what = WhatIsAt(path);
    const bool parentIsDirectory = path == "/" || WhatIsAt(Parent(path)) == PathIs::Directory;
    QString reason;
    if (what == PathIs::Missing || !parentIsDirectory)
        reason = AppText::tr("neexistuje");
    else if (folder && what != PathIs::Directory)
        reason = AppText::tr("nie je adresár");
    else
        return false;
    form_.Log(AppText::tr("Žiadosť iného programu ukázať „%1“ odmietnutá: %2.")
                    .arg(DisplayText(path), reason));
    return true;
}

void ShowRequests::ShowFolders(const std::vector<std::string> &paths)
{
    if (paths.empty() || Refused(paths.front(), true))
        return;
    std::string folder = paths.front() == "/" ? paths.front() : paths.front() + "/";
    form_.Nav().OpenDirectoryInView(ViewNumber::First, folder);
    ComeForward();
}

void ShowRequests::ShowNetworkFolder(const std::string &address)
{
    ComeForward();
    form_.OpenNetworkAddress(address);
}

bool ShowRequests::ShowItem(const std::vector<std::string> &paths)
{
    if (paths.empty() || Refused(paths.front(), false) || !form_.Nav().ShowObject(paths.front()))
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
