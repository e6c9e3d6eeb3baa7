#include "app/forma.h"

#include "app/aboutbox.h"
#include "app/cursor.h"
#include "app/eventlog.h"
#include "app/keyboard.h"
#include "app/maincommands.h"
#include "app/scenepreviews.h"
#include "app/showrequests.h"
#include "app/texts.h"
#include "model/liverefresh.h"
#include "panel/fmmanazer.h"
#include "platform/windowfit.h"
#include "view3d/sceneview.h"

#include <QApplication>
#include <algorithm>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QRegularExpression>
#include <QTime>
#include <QTimer>
#include <QToolBar>

namespace {
constexpr int PathPanelHeight = 18;
constexpr int StatusBarHeight = 19;
constexpr int SummaryPanelMinWidth = 300;
constexpr int LogItemHeight = 13;
constexpr int MinimumClientWidth = 500, MinimumClientHeight = 300;

const QString VersionText = QStringLiteral(ORVANTO_VERSION);

// The locale's long time format without the time zone it carries on Linux:
// hours, minutes and seconds.
QString ClockText(const QTime &time)
{
    static const QString format = [] {
        static const QRegularExpression zone(QStringLiteral("\\s*\\bt+\\b\\s*"));
        return QLocale::system().timeFormat(QLocale::LongFormat).remove(zone).trimmed();
    }();
    return QLocale::system().toString(time, format);
}

// The widest the clock panel's text gets: every hour of the day (one or two
// digits, before or after noon) with minutes and seconds of each digit.
int LongestClockTextWidth(const QFontMetrics &metrics)
{
    int widest = 0;
    for (int hour = 0; hour < 24; ++hour)
        for (int minute : {0, 11, 22, 33, 44, 55, 58, 59})
            widest = std::max(widest, metrics.horizontalAdvance(ClockText(QTime(hour, minute, minute))));
    return widest;
}

// Whether the bottom controls can lie over the scene window. Under X11 they
// do, in a native window of their own that stays above it. Qt's Wayland
// plugin gives a native child widget no picture of its own: its surface,
// and every window inside it, would stay empty. There the controls are
// drawn by the main window, the scene window is a direct child of it, and
// it ends above them (its viewport goes on under them, so the picture is
// the same).
bool ControlsOverScene()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Until the next whole second, and a little past it.
int MillisecondsToNextSecond()
{
    return 1000 - QTime::currentTime().msec() + 5;
}

}  // namespace

TForma::TForma(DriveSource driveSource)
    : navigator_(std::make_unique<Navigator>(std::move(driveSource))), commands_(std::make_unique<MainCommands>(*this))
{
    BuildForm();
    ConnectNavigator();
    ConnectDesktop();
    // Every setting starts at its member initialiser; the viewport follows
    // the client area.
    splash_ = new TAboutBox(this);
    splash_->ShowAsSplash();
    Loguj(AppText::tr("Začiatok logu - aplikácia spustená"));
    RecomputeViewport();
}

// The order of the end: the key filter, which feeds the scene view, then
// the scene view (a member declared after the navigator), then the
// navigator; the window's children after them.
TForma::~TForma() { delete keys_; }

void TForma::UseWindows(TFmManazer &filePanel, TfmVyber &selection, TFmAttr &attributes, TFmDialog &input)
{
    filePanel_ = &filePanel;
    selection_ = &selection;
    attributes_ = &attributes;
    input_ = &input;
    connect(filePanel_, &TFmManazer::objectsDropped, this,
            [this](const QMimeData &mime, bool move) { commands_->DropObjects(mime, move); });
    connect(filePanel_, &TFmManazer::visibilityChanged, this,
            [this](bool shown) { actions_.filePanelAction->setChecked(shown); });
}

void TForma::FormCreate()
{
    View().CreateContext();
    SetClientSize(1024, 768);
    setWindowTitle(QStringLiteral("Orvanto ") + VersionText);
}

void TForma::FormDestroy() { View().ReleaseContext(); }

void TForma::BuildForm()
{
    setWindowTitle(QStringLiteral("Orvanto"));
    setCursor(Qt::PointingHandCursor);
    auto *client = new QWidget(this);
    setCentralWidget(client);
    bottomStack_ = new QWidget(client);
    // The bottom controls lie over the lower part of the scene, which is a
    // native window: they need a native window of their own to stay above it.
    if (ControlsOverScene())
        bottomStack_->setAttribute(Qt::WA_NativeWindow);
    BuildMainMenu();
    BuildToolBars();

    pathPanel_ = new QLabel(client);
    pathPanel_->setTextFormat(Qt::PlainText);
    pathPanel_->setFixedHeight(PathPanelHeight);
    pathPanel_->setAutoFillBackground(true);
    ColourPathPanel(ViewNumber::First);
    pathPanel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    view_ = std::make_unique<SceneView>(*navigator_, *client);
    ConnectView();

    logLines_ = new EventLogModel(logStore_, this);
    logRefresh_ = new QTimer(this);
    logRefresh_->setSingleShot(true);
    logRefresh_->setInterval(std::max(1, int(1000 / std::max(1.0, screen()->refreshRate()))));
    connect(logRefresh_, &QTimer::timeout, this, &TForma::ShowNewLogLines);
    logView_ = new QListView(bottomStack_);
    logView_->setModel(logLines_);
    logView_->setUniformItemSizes(true);
    logView_->setSelectionMode(QAbstractItemView::SingleSelection);
    QFont logFont = logView_->font();
    logFont.setPixelSize(11);
    logFont.setBold(true);
    logView_->setFont(logFont);
    logView_->setStyleSheet(QStringLiteral(
        "QListView { background-color: black; color: yellow; }"
        "QListView::item { height: %1px; }").arg(LogItemHeight));
    BuildStatusBar();
    BuildClock();
    View().SetCameraKeysEnabled(logView_->isHidden());
    keys_ = new MainWindowKeys(*this);

    SetClientSize(1024, 768);
    CentreOnScreen();
}

// Panel 1 is widened where the locale's time needs more than 55 pixels
// ("2:17:02 PM"), panel 2 where its font needs more than 45 pixels for
// "1000 fps"; panel 3 takes the rest of the bar (ArrangeControls).
void TForma::BuildStatusBar()
{
    int widths[4] = {55, 55, 45, SummaryPanelMinWidth};
    const Qt::Alignment alignments[4] = {Qt::AlignCenter, Qt::AlignCenter, Qt::AlignLeft | Qt::AlignVCenter,
                                         Qt::AlignLeft | Qt::AlignVCenter};
    // What each panel shows, as assistive technology names it; its text is
    // the panel's description (ShowInPanel).
    const QString purposes[4] = {AppText::tr("Rozmery scény"), AppText::tr("Čas"), AppText::tr("Snímky za sekundu"),
                                 AppText::tr("Označené položky")};
    QFont small = font();
    small.setPixelSize(10);  // the panels are sized for a small 8-point face
    for (int i = 0; i < 4; ++i) {
        auto *panel = new QLabel(bottomStack_);
        panel->setAccessibleName(purposes[i]);
        panel->setTextFormat(Qt::PlainText);
        panel->setFont(small);
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setFixedSize(widths[i], StatusBarHeight);
        panel->setAlignment(alignments[i]);
        statusPanels_[i] = panel;
    }
    QLabel &fps = *statusPanels_[size_t(StatusPart::FrameRate)];
    const int room = 2 * fps.frameWidth() + 2 * fps.margin() + 4;
    fps.setFixedWidth(std::max(widths[2], fps.fontMetrics().horizontalAdvance(QStringLiteral("1000 fps")) + room));
    QLabel &clock = *statusPanels_[size_t(StatusPart::Clock)];
    clock.setFixedWidth(std::max(widths[1], LongestClockTextWidth(clock.fontMetrics()) + room));
}


// The clock goes on while the scene rests; it stands still while another
// application is active, as the frames do.
void TForma::BuildClock()
{
    clockTimer_ = new QTimer(this);
    clockTimer_->setSingleShot(true);
    clockTimer_->setTimerType(Qt::PreciseTimer);
    connect(clockTimer_, &QTimer::timeout, this, [this] {
        if (QGuiApplication::applicationState() == Qt::ApplicationActive)
            ShowClock();
        clockTimer_->start(MillisecondsToNextSecond());
    });
    clockTimer_->start(MillisecondsToNextSecond());
}

void TForma::ShowClock() { ShowInPanel(StatusPart::Clock, ClockText(QTime::currentTime())); }

void TForma::ShowInPanel(StatusPart panel, const QString &text)
{
    statusPanels_[size_t(panel)]->setText(text);
    statusPanels_[size_t(panel)]->setAccessibleDescription(text);
}

int TForma::SceneTop() const { return topToolBar_->height() + pathPanel_->height(); }

int TForma::ClientWidth() const { return centralWidget()->width(); }
int TForma::ClientHeight() const { return centralWidget()->height(); }

// The client size in logical pixels, never larger than the screen's
// available area leaves room for: a size that does not fit is scaled down
// in proportion, and the window is centred on the screen.
void TForma::SetClientSize(int width, int height)
{
    const int menu = menuBar()->sizeHint().height();
    const QSize room = ClientRoom();
    const QSize client = FitClientSize(QSize(width, height), room);
    setMinimumSize(FitClientSize(QSize(MinimumClientWidth, MinimumClientHeight), room) + QSize(0, menu));
    resize(client.width(), client.height() + menu);
    if (client != QSize(width, height))
        CentreOnScreen();
}

// Where the toolkit draws the window's frame itself (Wayland) the frame is
// known only once the window is shown: a window that does not fit the
// screen with it is fitted again.
void TForma::FitFrameOnScreen()
{
    const QSize whole = frameGeometry().size(), available = screen()->availableGeometry().size();
    if (whole.width() > available.width() || whole.height() > available.height())
        SetClientSize(ClientWidth(), ClientHeight());
}

// What the screen's available area leaves for the client: less the window
// frame (known once the window manager has framed the window) and the menu bar.
QSize TForma::ClientRoom() const
{
    const QSize frame = frameGeometry().size() - geometry().size();
    return screen()->availableGeometry().size() - frame - QSize(0, menuBar()->sizeHint().height());
}

void TForma::CentreOnScreen()
{
    const QRect available = screen()->availableGeometry();
    const QSize frame = frameGeometry().size() - geometry().size();
    move(available.center() - QRect(QPoint(), size() + frame).center());
}

// Top to bottom: the top toolbar, the path panel, the scene down to the bottom of
// the client area, and over its lower part the bottom toolbar, the log and the status bar
// (where they cannot lie over it, the scene ends above them).
void TForma::ArrangeControls()
{
    int width = ClientWidth(), height = ClientHeight();
    topToolBar_->setGeometry(0, 0, width, topToolBar_->height());
    pathPanel_->setGeometry(0, topToolBar_->height(), width, pathPanel_->height());
    int logHeight = logView_->isVisibleTo(bottomStack_) ? logView_->height() : 0;
    int stackHeight = bottomToolBar_->height() + logHeight + StatusBarHeight;
    int sceneTop = SceneTop(), sceneBottom = ControlsOverScene() ? height : height - stackHeight;
    View().Area().setGeometry(0, sceneTop, width, std::max(1, sceneBottom - sceneTop));
    View().SetRowsBelowWindow(height - sceneBottom);
    bottomStack_->setGeometry(0, height - stackHeight, width, stackHeight);
    bottomToolBar_->setGeometry(0, 0, width, bottomToolBar_->height());
    logView_->setGeometry(0, bottomToolBar_->height(), width, logHeight);
    int x = 0;
    for (QLabel *panel : statusPanels_) {
        if (panel == statusPanels_[size_t(StatusPart::Selection)])
            panel->setFixedWidth(std::max(SummaryPanelMinWidth, width - x));
        panel->move(x, stackHeight - StatusBarHeight);
        x += panel->width();
    }
    bottomStack_->raise();
}

void TForma::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
    ArrangeControls();
}

void TForma::RecomputeViewport()
{
    View().SetViewport({0, 0, float(ClientWidth()), float(ClientHeight()) - float(SceneTop())});
}

// The log keeps its height while hidden, so that it shows at that height.
void TForma::FormResize()
{
    logView_->setFixedHeight(int(ClientHeight() * 0.25));
    RecomputeViewport();
    View().RequestFrame();
}
