// The main window's side of the navigator: the path panel and the view
// buttons follow its locations and views, its log lines go to the log, and
// the wait it asks for shows as the hourglass.
#include "app/forma.h"

#include "panel/fmmanazer.h"
#include "panel/plainhint.h"
#include "platform/displaytext.h"
#include "view3d/cursor.h"
#include "view3d/labels.h"

#include <QAction>
#include <QLabel>
#include <QMessageBox>

const QString DriveChoice = QStringLiteral("Výber disku");

namespace {

void ReportDriveNotReady(const std::string &root)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Chyba jednotky"),
                    QStringLiteral("Zariadenie ") + DisplayText(root) + QStringLiteral(" nie je pripravené."),
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);  // a mount point may look like markup
    box.exec();
}

}  // namespace

void TForma::ConnectNavigator()
{
    Navigator &nav = Nav();
    connect(&nav, &Navigator::logLine, this, &TForma::Loguj);
    connect(&nav, &Navigator::locationShown, this, [this](int view, const std::string &path) {
        ShowLocation(view, path.empty() ? DriveChoice : DisplayText(path));
    });
    connect(&nav, &Navigator::activeViewChanged, this, [this](int view) {
        ColourPathPanel(view);
        pathPanel_->setText(QLatin1Char(' ') + DriveChoice);
        // With auto-move the camera starts from a fixed point of overview,
        // else just beside and in front of the object the view was at.
        if (actions_.autoMoveAction->isChecked())
            scene.camera.cameraPos = {25, 25, 50};
        else
            scene.camera.cameraPos = viewAnchor[size_t(view)] + Vec3{2, 2, levelGap};
    });
    connect(&nav, &Navigator::viewShown, this, [this](int view) {
        (view == 0 ? actions_.firstViewAction : actions_.secondViewAction)->setChecked(true);
        ViewButton(view)->setChecked(true);
    });
    connect(&nav, &Navigator::sortKeyChanged, this, [this](int key) {
        QAction *menuItems[] = {actions_.sortByNameAction, actions_.sortByExtensionAction, actions_.sortBySizeAction,
                                actions_.sortByTimeAction};  // by sort key
        QAction *buttons[] = {actions_.sortByNameButton, actions_.sortByExtensionButton, actions_.sortBySizeButton,
                              actions_.sortByTimeButton};
        menuItems[key]->setChecked(true);
        buttons[key]->setChecked(true);
    });
    connect(&nav, &Navigator::driveNotReady, this, &ReportDriveNotReady);
    for (auto change : {&Navigator::entriesReset, &Navigator::currentChanged, &Navigator::depthChanged,
                        &Navigator::currentDriveChanged})
        connect(&nav, change, this, &TForma::ShowNavigatorState);
    connect(&nav, &Navigator::marksChanged, this, &TForma::ShowNavigatorState);
    connect(&nav, &Navigator::drivesFound, this, &TForma::ShowNavigatorState);
    connect(&nav, &Navigator::locationShown, this, &TForma::ShowNavigatorState);
}

// The commands, the arrow buttons and the selection summary after any
// change of the navigator's state. Panel 3 of the status bar is empty at
// the drive level.
void TForma::ShowNavigatorState()
{
    UpdateCommandAvailability();
    UpdateArrowButtons();
    statusPanels_[3]->setText(Nav().Depth() > 0 ? SelectionSummary(Nav().Listing()) : QString());
}

void TForma::ShowLocation(int view, const QString &location)
{
    ViewButton(view)->setToolTip(PlainHint(location));
    pathPanel_->setText(QLatin1Char(' ') + location);
}

void TForma::ColourPathPanel(int view)
{
    const QString colour = view == 0 ? QStringLiteral("rgb(128, 0, 0)") : QStringLiteral("rgb(0, 128, 0)");
    pathPanel_->setStyleSheet(QStringLiteral("background-color: %1; color: white; font-weight: bold;").arg(colour));
}

// Inside a directory the current entry becomes the view's anchor first: the
// directory entered stands there on the trail.
void TForma::ActOnCurrentObject()
{
    Navigator &nav = Nav();
    if (nav.Depth() > 0 && nav.HasCurrent())
        viewAnchor[size_t(nav.ActiveView())] = nav.Current().layoutPos;
    nav.ActOnCurrentObject();
}

void TForma::ReloadView()
{
    SetFormCursor(*this, Qt::WaitCursor);
    Nav().ReReadViewKeepingSelection();
    SetFormCursor(*this, Qt::PointingHandCursor);
}

void TForma::BeginWait() { wait_ = std::make_unique<HourglassCursor>(*this); }
void TForma::EndWait() { wait_.reset(); }
