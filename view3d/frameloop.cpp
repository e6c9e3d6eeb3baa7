// The frame loop: the idle turn, one frame per tick of the 1 ms timer, the
// paint handler with the one-time OpenGL set-up, and the frame counter.
#include "app/forma.h"

#include "panel/aboutbox.h"
#include "view3d/glsurface.h"

#include <QGuiApplication>
#include <QLabel>
#include <QListView>
#include <QOpenGLContext>
#include <QRegularExpression>
#include <QTime>

bool firstPaintDone = false;
bool frameDue = false;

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

} // namespace

// Called again and again by the zero-interval idle timer; while another
// application has the focus it only notes that, so the view is read again
// when the focus comes back.
void TForma::IdleTurn()
{
    if (!ApplicationActive()) {
        reloadDone = false;
        return;
    }
    redrawRequested = true;
    if (!reloadDone)
        ReloadView();
    DrawFrame();
}

void TForma::DrawFrame()
{
    if (!redrawRequested)
        return;
    if (frameDue) {
        MakeGlCurrent();
        try {
            DrawScene(RenderPass);
        } catch (...) {
            // A failed scene pass costs only the rest of that pass.
        }
        // Qt leaves a swap of a window that is not on screen undefined.
        if (glContext && glSurface->isExposed())
            glContext->swapBuffers(glSurface);
        ++framesDrawn;
        if (isActiveWindow() && logView_->isHidden())
            KeyboardCamera();
        frameDue = false;
    }
    redrawRequested = false;
    statusPanels_[1]->setText(ClockText(QTime::currentTime()));
}

void TForma::FormPaint()
{
    if (!firstPaintDone) {
        firstPaintDone = true;
        splash->activateWindow();
        InitGlState();
        ToggleLogWindow();
        splash->hide();
        // The scene takes the keyboard back from the splash, as an owner
        // window does when the window it owns goes.
        glSurface->requestActivate();
    }
    if (framesDrawn > 0) {
        redrawRequested = true;
        DrawFrame();
    }
}

void TForma::TimerEveryMiliSecondTimer()
{
    frameDue = true;
}

void TForma::TimerEverySecondTimer()
{
    statusPanels_[2]->setText(QString::number(framesDrawn - framesAtLastTick) + QStringLiteral(" fps"));
    framesAtLastTick = framesDrawn;
}
