// The frame loop: a turn per display refresh while something moves, none
// while everything rests; the paint handler with the one-time OpenGL set-up,
// the clock and the frame counter.
#include "app/forma.h"

#include "panel/aboutbox.h"
#include "view3d/framepacer.h"
#include "view3d/glsurface.h"

#include <QGuiApplication>
#include <QLabel>
#include <QListView>
#include <QOpenGLContext>
#include <QRegularExpression>
#include <QTime>
#include <QTimer>

namespace {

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

bool ApplicationActive()
{
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

// Until the next whole second, and a little past it.
int MillisecondsToNextSecond()
{
    return 1000 - QTime::currentTime().msec() + 5;
}

} // namespace

// One turn per display refresh, run by the frame pacer while something
// moves or input has come. While another application has the focus it only
// notes that, so the view is read again when the focus comes back, and the
// loop sleeps until then.
void TForma::IdleTurn()
{
    if (!ApplicationActive()) {
        frameLoop.reloadDone = false;
        return;
    }
    frameLoop.frameDue = true;
    redrawRequested = true;
    if (!frameLoop.reloadDone) {
        frameLoop.reloadDone = true;
        ReloadView();
    }
    DrawFrame();
    // A window off the screen sleeps until it is exposed again.
    if (glSurface->isExposed() && SceneMoving())
        RequestFrame();
}

// A window that is not on screen (minimized, covered by nothing yet) gets
// no frame; its exposure wakes the loop again.
void TForma::DrawFrame()
{
    if (!redrawRequested)
        return;
    if (frameLoop.frameDue && glSurface->isExposed() && MakeGlCurrent()) {
        StepScene();
        try {
            DrawScene(RenderPass);
        } catch (...) {
            // A failed scene pass costs only the rest of that pass.
        }
        glContext->swapBuffers(glSurface);
        ++framesDrawn;
        if (isActiveWindow() && logView_->isHidden())
            KeyboardCamera();
        frameLoop.frameDue = false;
    }
    redrawRequested = false;
    ShowClock();
}

void TForma::RequestFrame()
{
    if (framePacer)
        framePacer->Wake();
}

void TForma::FormPaint()
{
    if (!frameLoop.firstPaintDone) {
        frameLoop.firstPaintDone = true;
        splash->activateWindow();
        InitGlState();
        ToggleLogWindow();
        splash->hide();
        // The scene takes the keyboard back from the splash, as an owner
        // window does when the window it owns goes.
        glSurface->requestActivate();
    }
    RequestFrame();
}

void TForma::ShowClock()
{
    statusPanels_[1]->setText(ClockText(QTime::currentTime()));
}

void TForma::TimerEverySecondTimer()
{
    statusPanels_[2]->setText(QString::number(framesDrawn - framesAtLastTick) + QStringLiteral(" fps"));
    framesAtLastTick = framesDrawn;
}

// The clock goes on while the scene rests; it stands still while another
// application is active, as the frames do.
void TForma::BuildFrameLoop()
{
    framePacer = new FramePacer(*glSurface, [this] { IdleTurn(); });
    framePacer->setParent(this);
    // Whatever the navigator changes shows in the scene.
    Navigator &nav = Nav();
    for (auto change : {&Navigator::entriesReset, &Navigator::currentChanged, &Navigator::depthChanged,
                        &Navigator::currentDriveChanged, &Navigator::activeViewChanged})
        connect(&nav, change, this, &TForma::RequestFrame);
    for (auto change : {&Navigator::marksChanged, &Navigator::drivesFound})
        connect(&nav, change, this, &TForma::RequestFrame);
    clockTimer = new QTimer(this);
    clockTimer->setSingleShot(true);
    clockTimer->setTimerType(Qt::PreciseTimer);
    connect(clockTimer, &QTimer::timeout, this, [this] {
        if (ApplicationActive())
            ShowClock();
        clockTimer->start(MillisecondsToNextSecond());
    });
    clockTimer->start(MillisecondsToNextSecond());
}
