// The main window's side of the navigator and the scene view: the path
// panel and the view buttons follow the navigator's locations and views,
// the arrow buttons and the commands its state; the log, the cursor, the
// status bar's panels and the first paint follow the scene view.
#include "app/forma.h"

#include "app/aboutbox.h"
#include "app/cursor.h"
#include "app/maincommands.h"
#include "app/texts.h"
#include "model/entrytexts.h"
#include "panel/plainhint.h"
#include "platform/dialogframe.h"
#include "platform/displaytext.h"
#include "platform/networkmounts.h"
#include "view3d/sceneview.h"

#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>

QString DriveChoice() { return AppText::tr("Výber disku"); }

namespace {

void ReportDriveNotReady(QWidget *owner, const std::string &root)
{
    QMessageBox box(QMessageBox::NoIcon, AppText::tr("Chyba jednotky"),
                    AppText::tr("Zariadenie ") + DisplayText(root) + AppText::tr(" nie je pripravené."),
                    QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);  // a mount point may look like markup
    FrameMessageBox(box);
    box.exec();
}

QString ShortestText(float value)
{
    return QString::number(double(value), 'g', QLocale::FloatingPointShortest);
}

}  // namespace

void TForma::ConnectNavigator()
{
    Navigator &nav = Nav();
    connect(&nav, &Navigator::logLine, this, &TForma::Loguj);
    connect(&nav, &Navigator::locationShown, this, [this](ViewNumber view, const std::string &path) {
        ShowLocation(view, path.empty() ? DriveChoice() : DisplayText(platform::PathAsKnown(path)));
    });
    connect(&nav, &Navigator::activeViewChanged, this, [this](ViewNumber view) {
        ColourPathPanel(view);
        pathPanel_->setText(QLatin1Char(' ') + DriveChoice());
    });
    connect(&nav, &Navigator::viewShown, this, [this](ViewNumber view) {
        (view == ViewNumber::First ? actions_.firstViewAction : actions_.secondViewAction)->setChecked(true);
        ViewButton(view)->setChecked(true);
    });
    connect(&nav, &Navigator::sortKeyChanged, this, [this](SortKey key) {
        QAction *menuItems[] = {actions_.sortByNameAction, actions_.sortByExtensionAction, actions_.sortBySizeAction,
                                actions_.sortByTimeAction};  // by sort key
        QAction *buttons[] = {actions_.sortByNameButton, actions_.sortByExtensionButton, actions_.sortBySizeButton,
                              actions_.sortByTimeButton};
        menuItems[size_t(key)]->setChecked(true);
        buttons[size_t(key)]->setChecked(true);
    });
    connect(&nav, &Navigator::driveNotReady, this, [this](const std::string &root) { ReportDriveNotReady(this, root); });
    // Opened once the key or click that chose the file is done with, so a
    // question or a box does not open inside the directory read's wait.
    connect(&nav, &Navigator::fileActivated, this, [this](const std::string &path, const std::string &directory) {
        QTimer::singleShot(0, this, [this, path, directory] { Commands().OpenFile(path, directory); });
    });
    const StateAspects shown = StateAspect::Entries | StateAspect::Current | StateAspect::Depth |
                               StateAspect::CurrentDrive | StateAspect::Marks | StateAspect::Drives |
                               StateAspect::Location;
    connect(&nav, &Navigator::stateChanged, this, [this, shown](StateAspects aspects) {
        if (aspects & shown)
            ShowNavigatorState();
    });
    connect(&nav, &Navigator::drivesChanged, this, &TForma::ShowNavigatorState);
    // The wait of a directory read shows as the hourglass.
    connect(&nav, &Navigator::waitStarted, this, [this] { wait_ = std::make_unique<HourglassCursor>(*this); });
    connect(&nav, &Navigator::waitEnded, this, [this] { wait_.reset(); });
}

// Panel 0 of the status bar shows the viewport's size, panel 1 the clock
// after every turn of the frame loop, panel 2 the frame rate. At the first
// paint the splash gives way and the log hides.
void TForma::ConnectView()
{
    SceneView &view = View();
    connect(&view, &SceneView::logLine, this, &TForma::Loguj);
    connect(&view, &SceneView::cursorWanted, this, [this](const QCursor &cursor) { SetFormCursor(*this, cursor); });
    connect(&view, &SceneView::viewportSized, this, [this](float width, float height) {
        ShowInPanel(StatusPart::SceneSize, ShortestText(width) + ',' + ShortestText(height));
    });
    connect(&view, &SceneView::turnEnded, this, &TForma::ShowClock);
    connect(&view, &SceneView::frameRate, this, [this](int framesPerSecond) {
        ShowInPanel(StatusPart::FrameRate, QString::number(framesPerSecond) + QStringLiteral(" fps"));
    });
    connect(&view, &SceneView::firstPaintStarting, this, [this] { splash_->activateWindow(); });
    connect(&view, &SceneView::firstPaintSetUp, this, [this] {
        commands_->ToggleLogWindow();
        splash_->hide();
    });
    connect(&view, &SceneView::switchChanged, this, &TForma::ShowSwitch);
}

// The commands, the arrow buttons and the selection summary after any
// change of the navigator's state. Panel 3 of the status bar is empty at
// the drive level.
void TForma::ShowNavigatorState()
{
    commands_->UpdateCommandAvailability();
    UpdateArrowButtons();
    ShowInPanel(StatusPart::Selection, Nav().Depth() > 0 ? SelectionSummary(Nav().Listing()) : QString());
}

void TForma::ShowLocation(ViewNumber view, const QString &location)
{
    ViewButton(view)->setToolTip(PlainHint(location));
    pathPanel_->setText(QLatin1Char(' ') + location);
}

void TForma::ColourPathPanel(ViewNumber view)
{
    const QString colour = view == ViewNumber::First ? QStringLiteral("rgb(128, 0, 0)") : QStringLiteral("rgb(0, 128, 0)");
    pathPanel_->setStyleSheet(QStringLiteral("background-color: %1; color: white; font-weight: bold;").arg(colour));
}

void TForma::UpdateArrowButtons()
{
    const ArrowMoves moves = View().Input().AvailableMoves();
    actions_.leftButton->setEnabled(moves.left);
    actions_.rightButton->setEnabled(moves.right);
    actions_.upButton->setEnabled(moves.up);
    actions_.downButton->setEnabled(moves.down);
}
