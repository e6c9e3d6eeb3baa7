#include "app/nodisplay.h"

#include "app/texts.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

std::string Message;
QtMessageHandler Previous = nullptr;

void EndOnFatal(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        Previous(type, context, text);
        return;
    }
    std::fprintf(stderr, "%s\n%s", qPrintable(text), Message.c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

std::string NoDisplayMessage()
{
    return AppText::tr("orvanto: nedá sa pripojiť k displeju; program beží v grafickom sedení "
                       "(DISPLAY alebo WAYLAND_DISPLAY)\n")
        .toStdString();
}

ExitWithoutDisplay::ExitWithoutDisplay(std::string message)
{
    Message = std::move(message);
    Previous = qInstallMessageHandler(EndOnFatal);
    previous_ = Previous;
}

void ExitWithoutDisplay::End()
{
    if (previous_)
        qInstallMessageHandler(std::exchange(previous_, nullptr));
}
