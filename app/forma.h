#pragma once

#include "app/eventlogstore.h"
#include "app/mainactions.h"
#include "model/navigator.h"
#include "model/sorting.h"
#include "platform/localclock.h"
#include "view3d/renderswitches.h"

#include <QMainWindow>
#include <QString>
#include <array>
#include <memory>

class QDBusConnection;
class QLabel;
class QListView;
class QTimer;
class QToolBar;
class QWidget;
class EventLogModel;
class HourglassCursor;
class LiveRefresh;
class MainWindowKeys;
class ShowRequests;
class MainCommands;
class SceneView;
class ScenePreviews;
class TAboutBox;
class TFmAttr;
class TFmDialog;
class TFmManazer;
class TfmVyber;

// The status bar's four panels, left to right.
enum class StatusPart { SceneSize, Clock, FrameRate, Selection };

// The main window: the scene view in its middle, around it the menus, both
// toolbars, the path panel, the event log and the status bar. It owns the
// navigator and the scene view, and wires the actions to them, to the file
// commands and to the windows it is handed (UseWindows).
class TForma : public QMainWindow {
public:
    explicit TForma(DriveSource driveSource = platform::FindDrivesWithNetworkMounts);
    ~TForma() override;

    Navigator &Nav() { return *navigator_; }
    const Navigator &Nav() const { return *navigator_; }
    SceneView &View() { return *view_; }
    const SceneView &View() const { return *view_; }
    const MainActions &Actions() const { return actions_; }
    // The windows the commands open, created after the main window.
    void UseWindows(TFmManazer &filePanel, TfmVyber &selection, TFmAttr &attributes, TFmDialog &input);
    const TFmManazer *FilePanel() const { return filePanel_; }

    // The commands the menus, toolbars and keys are bound to.
    MainCommands &Commands() { return *commands_; }

    // --- start-up (app/forma.cpp)
    void FormCreate();
    void FormDestroy();
    // --- other programs (app/desktopwiring.cpp)
    // Serves "show in folder" on connection; false, with a log line, when
    // the bus is not there or another program serves it already.
    bool ServeShowInFolder(QDBusConnection connection);
    // --- network places (app/networkplacecommands.cpp)
    // Mounts the network place of address (sftp://, smb://, dav(s)://,
    // ftp://) through GIO, asking in the program's dialogs, and opens it in
    // the current view; false, said in a box and the log, when it fails.
    bool OpenNetworkAddress(const std::string &address);

    // --- event log (app/eventlog.cpp)
    void Log(const QString &text);
    void Loguj(const QString &text) { Log(text); }  // the form's own name for Log

    // --- the client area (app/forma.cpp)
    void SetClientSize(int width, int height);
    void FitFrameOnScreen();
    QSize ClientRoom() const;
    void CentreOnScreen();
    int ClientWidth() const;
    int ClientHeight() const;
    // The viewport follows the client area below the top toolbar and the path panel.
    void RecomputeViewport();

    // What the window shows, for reading: the path panel, the status bar's
    // four panels (size, clock, fps, selection summary), the log, the splash.
    const QLabel &PathPanel() const { return *pathPanel_; }
    const QLabel &StatusPanel(StatusPart panel) const { return *statusPanels_[size_t(panel)]; }
    const QListView &LogView() const { return *logView_; }
    const EventLogStore &LogLines() const { return logStore_; }
    const TAboutBox &Splash() const { return *splash_; }
    // The scene's top in client coordinates: below the top toolbar and the path panel.
    int SceneTop() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The commands reach the windows, controls and log they act on.
    friend class MainCommands;

    void BuildForm();
    void BuildMainMenu();
    void BuildToolBars();
    void BuildStatusBar();
    void BuildClock();
    void ArrangeControls();
    void ConnectNavigator();
    void ConnectView();
    void ShowNewLogLines();
    void FormResize();
    void ShowClock();
    // A status bar panel's text, also its accessible description.
    void ShowInPanel(StatusPart panel, const QString &text);
    void ShowNavigatorState();
    void UpdateArrowButtons();  // which arrow moves the scene view allows now
    // A view's location (a directory, or DriveChoice()) on its toolbar button's
    // hint (0 first view, 1 second) and, after a blank, in the path panel.
    void ShowLocation(ViewNumber view, const QString &location);
    void ColourPathPanel(ViewNumber view);  // dark red for the first view, green for the second
    QAction *ViewButton(ViewNumber view) const
    {
        return view == ViewNumber::First ? actions_.firstViewButton : actions_.secondViewButton;
    }
    // The menu items and buttons of a switch show its state.
    void ShowSwitch(RenderSwitch which);
    void ShowPreviews(bool on);
    void ConnectDesktop();

    MainActions actions_;
    std::unique_ptr<Navigator> navigator_;
    std::unique_ptr<MainCommands> commands_;
    // Declared after the navigator, so destroyed before it: the scene view
    // reads the navigator to its end, its accessible object too.
    std::unique_ptr<SceneView> view_;
    std::unique_ptr<HourglassCursor> wait_;
    MainWindowKeys *keys_ = nullptr;  // a child, ended before the scene view it feeds
    LiveRefresh *liveRefresh_ = nullptr;
    std::unique_ptr<ShowRequests> showRequests_;
    // Made when the previews first go on; declared after the scene view,
    // which it feeds, so ended before it.
    std::unique_ptr<ScenePreviews> scenePreviews_;
    TFmManazer *filePanel_ = nullptr;
    TfmVyber *selection_ = nullptr;
    TFmAttr *attributes_ = nullptr;
    TFmDialog *input_ = nullptr;
    TAboutBox *splash_ = nullptr;
    QToolBar *topToolBar_ = nullptr;
    QLabel *pathPanel_ = nullptr;
    QWidget *bottomStack_ = nullptr;  // the bottom toolbar, the log and the status bar, over the scene's lower part
    QToolBar *bottomToolBar_ = nullptr;
    QListView *logView_ = nullptr;
    EventLogStore logStore_;
    LocalClock logClock_;
    EventLogModel *logLines_ = nullptr;
    QTimer *logRefresh_ = nullptr;  // one display refresh after a line is written
    std::array<QLabel *, 4> statusPanels_{};
    QTimer *clockTimer_ = nullptr;  // the clock panel, at every whole second
};

// The drive level's name: "Výber disku".
QString DriveChoice();
