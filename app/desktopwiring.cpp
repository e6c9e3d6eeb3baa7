// The main window among the desktop's other programs: the live refresh of
// the shown directory, drives mounted and unmounted by others, drops on the
// scene, and "show in folder" on the session bus.
#include "app/forma.h"
#include "app/maincommands.h"
#include "app/showrequests.h"
#include "app/texts.h"

#include "model/liverefresh.h"
#include "platform/mounttablewatch.h"
#include "platform/networkmounts.h"
#include "view3d/sceneview.h"

#include <QDBusConnection>
#include <QGuiApplication>

void TForma::ConnectDesktop()
{
    liveRefresh_ = new LiveRefresh;
    liveRefresh_->setParent(this);
    Navigator &nav = Nav();
    connect(&nav, &Navigator::locationShown, liveRefresh_, [this](ViewNumber view, const std::string &path) {
        if (view == Nav().ActiveView())
            liveRefresh_->Show(Nav().Depth() > 0 ? path : std::string());
    });
    connect(&nav, &Navigator::driveLevelShown, liveRefresh_, [this] { liveRefresh_->Show(std::string()); });
    connect(qApp, &QGuiApplication::applicationStateChanged, liveRefresh_,
            [this](Qt::ApplicationState state) { liveRefresh_->SetActive(state == Qt::ApplicationActive); });
    connect(liveRefresh_, &LiveRefresh::refreshDue, this, [this] { Nav().RefreshView(); });
    connect(liveRefresh_, &LiveRefresh::shownDirectoryRenamed, this, [this](const std::string &directory) {
        Nav().OpenDirectoryInView(Nav().Drives().ActiveView(), directory);
    });
    // File systems mounted and unmounted, and the desktop's network mounts.
    auto *mountTable = new platform::MountTableWatch;
    mountTable->setParent(this);
    connect(mountTable, &platform::MountTableWatch::changed, this, [this] { Nav().UpdateDrives(); });
    auto *networkMounts = new platform::NetworkMountWatch;
    networkMounts->setParent(this);
    connect(networkMounts, &platform::NetworkMountWatch::changed, this, [this] { Nav().UpdateDrives(); });
    connect(&View(), &SceneView::objectsDropped, this,
            [this](const QMimeData &mime, bool move) { commands_->DropObjects(mime, move); });
    showRequests_ = std::make_unique<ShowRequests>(*this);
}

bool TForma::ServeShowInFolder(QDBusConnection connection)
{
    if (!connection.isConnected()) {
        Loguj(AppText::tr("Zbernica sedenia (D-Bus) nie je dostupná: služba org.freedesktop.FileManager1 nebeží."));
        return false;
    }
    if (showRequests_->Serve(connection))
        return true;
    Loguj(AppText::tr("Službu org.freedesktop.FileManager1 už poskytuje iný program; Orvanto beží bez nej."));
    return false;
}
