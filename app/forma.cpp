#include "app/forma.h"

#include "app/eventlog.h"
#include "panel/aboutbox.h"
#include "view3d/cursor.h"
#include "view3d/glsurface.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QToolBar>

TForma *Forma = nullptr;

namespace {
constexpr int PathPanelHeight = 18;
constexpr int StatusBarHeight = 19;
constexpr int LogItemHeight = 13;
}  // namespace

TForma::TForma() : navigator_(std::make_unique<Navigator>(*this))
{
    BuildForm();
    ConnectNavigator();
    // Every setting starts at its member initialiser; the viewport follows
    // the client area.
    splash = new TAboutBox(this);
    splash->ShowAsSplash();
    Loguj(QStringLiteral("Začiatok logu - aplikácia spustená"));
    viewportX = 0;
    viewportWidth = ClientWidth();
    viewportY = 0;
    viewportHeight = ClientHeight() - viewportY - ToolBar1->height() - Panel1->height();
    SetupProjection();
    idleTimer->start();
}

TForma::~TForma() = default;

void TForma::BuildForm()
{
    setWindowTitle(QStringLiteral("Orvanto"));
    setCursor(Qt::PointingHandCursor);
    auto *client = new QWidget(this);
    setCentralWidget(client);
    bottomStack = new QWidget(client);
    // The bottom controls lie over the lower part of the scene, which is a
    // native window: they need a native window of their own to stay above it.
    bottomStack->setAttribute(Qt::WA_NativeWindow);
    BuildMainMenu();
    BuildToolBars();

    Panel1 = new QLabel(client);
    Panel1->setFixedHeight(PathPanelHeight);
    Panel1->setAutoFillBackground(true);
    ColourPathPanel(0);
    Panel1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    glSurface = new GlSurface(*this);
    sceneArea = QWidget::createWindowContainer(glSurface, client);
    sceneArea->setFocusPolicy(Qt::StrongFocus);

    logLines = new EventLogModel(this);
    Log = new QListView(bottomStack);
    Log->setModel(logLines);
    Log->setUniformItemSizes(true);
    Log->setSelectionMode(QAbstractItemView::SingleSelection);
    QFont logFont = Log->font();
    logFont.setPixelSize(11);
    logFont.setBold(true);
    Log->setFont(logFont);
    Log->setStyleSheet(QStringLiteral(
        "QListView { background-color: black; color: yellow; }"
        "QListView::item { height: %1px; }").arg(LogItemHeight));
    BuildStatusBar();
    BuildTimers();

    setMinimumSize(500, 300 + menuBar()->sizeHint().height());
    SetClientSize(1024, 768);
    move(screen()->availableGeometry().center() - rect().center());
}

void TForma::BuildStatusBar()
{
    const int widths[4] = {55, 55, 45, 300};
    const Qt::Alignment alignments[4] = {Qt::AlignCenter, Qt::AlignCenter, Qt::AlignLeft | Qt::AlignVCenter,
                                         Qt::AlignLeft | Qt::AlignVCenter};
    QFont small = font();
    small.setPixelSize(10);  // the panels are sized for a small 8-point face
    for (int i = 0; i < 4; ++i) {
        auto *panel = new QLabel(bottomStack);
        panel->setFont(small);
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setFixedSize(widths[i], StatusBarHeight);
        panel->setAlignment(alignments[i]);
        StatusBar[i] = panel;
    }
}

void TForma::BuildTimers()
{
    idleTimer = new QTimer(this);
    idleTimer->setInterval(0);
    connect(idleTimer, &QTimer::timeout, this, &TForma::IdleTurn);
    TimerEverySecond = new QTimer(this);
    TimerEverySecond->setInterval(1000);
    connect(TimerEverySecond, &QTimer::timeout, this, &TForma::TimerEverySecondTimer);
    TimerEverySecond->start();
    TimerEveryMiliSecond = new QTimer(this);
    TimerEveryMiliSecond->setTimerType(Qt::PreciseTimer);
    TimerEveryMiliSecond->setInterval(1);
    connect(TimerEveryMiliSecond, &QTimer::timeout, this, &TForma::TimerEveryMiliSecondTimer);
    TimerEveryMiliSecond->start();
}

int TForma::ClientWidth() const { return centralWidget()->width(); }
int TForma::ClientHeight() const { return centralWidget()->height(); }

void TForma::SetClientSize(int width, int height)
{
    resize(width, height + menuBar()->sizeHint().height());
}

// Top to bottom: ToolBar1, the path panel, the scene down to the bottom of
// the client area, and over its lower part ToolBar2, the log and the status bar.
void TForma::ArrangeControls()
{
    int width = ClientWidth(), height = ClientHeight();
    ToolBar1->setGeometry(0, 0, width, ToolBar1->height());
    Panel1->setGeometry(0, ToolBar1->height(), width, Panel1->height());
    int sceneTop = ToolBar1->height() + Panel1->height();
    sceneArea->setGeometry(0, sceneTop, width, height - sceneTop);
    int logHeight = Log->isVisibleTo(bottomStack) ? Log->height() : 0;
    int stackHeight = ToolBar2->height() + logHeight + StatusBarHeight;
    bottomStack->setGeometry(0, height - stackHeight, width, stackHeight);
    ToolBar2->setGeometry(0, 0, width, ToolBar2->height());
    Log->setGeometry(0, ToolBar2->height(), width, logHeight);
    int x = 0;
    for (QLabel *panel : StatusBar) {
        panel->move(x, stackHeight - StatusBarHeight);
        x += panel->width();
    }
    bottomStack->raise();
}

void TForma::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
    ArrangeControls();
}

void TForma::Koniec1Click()
{
    auto answer = QMessageBox::question(nullptr, QStringLiteral("Potvrdenie ukončenia"),
                                        QStringLiteral("Naozaj chcete program ukončiť?"),
                                        QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes)
        close();
}

void TForma::closeEvent(QCloseEvent *event)
{
    idleTimer->stop();
    event->accept();
}
