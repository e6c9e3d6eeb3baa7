#include "app/programrun.h"

#include "app/application.h"
#include "app/commandline.h"
#include "app/forma.h"
#include "app/maincommands.h"
#include "app/interfacetexts.h"
#include "app/nodisplay.h"
#include "app/startup.h"
#include "app/uilanguage.h"
#include "platform/filelist.h"
#include "platform/networkmountswarmup.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QTimer>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

// The working directory's bytes; "" when it cannot be told (removed, or
// longer than a path may be).
std::string WorkingDirectory()
{
    char buffer[PATH_MAX];
    return getcwd(buffer, sizeof buffer) ? buffer : "";
}

// What the program says before the toolkit starts.
struct StartTexts {
    CommandLine command;
    std::string noDisplay;  // when the toolkit finds no display
};

// The command line read in the interface's language, before the toolkit
// starts: a core application of its own only finds the translation.
StartTexts ReadTranslatedStart(int argc, char **argv, UiLanguage language)
{
    int coreArgc = 1;
    QCoreApplication core(coreArgc, argv);
    InterfaceTexts texts;
    texts.Install(language);
    return {ReadCommandLine({argv + 1, argv + argc}, WorkingDirectory(), platform::LocalHostName()),
            NoDisplayMessage()};
}

}  // namespace

int RunProgram(int argc, char **argv, const std::function<void(ProgramWindows &)> &windowsMade)
{
    const UiLanguage language = ChooseUiLanguage([](const char *name) -> const char * { return std::getenv(name); });
    const StartTexts start = ReadTranslatedStart(argc, argv, language);
    const CommandLine &command = start.command;
    std::fputs(command.output.c_str(), stdout);
    std::fputs(command.errors.c_str(), stderr);
    if (command.action == CommandLine::Action::Exit)
        return command.exitCode;
    // GIO's volume monitor (the network drives) is made while the toolkit
    // starts and the windows are built.
    const platform::NetworkMountsWarmUp networkMounts;
    // The command line is ours alone: the toolkit sees only the program
    // name, so that no directory name is taken for one of its options.
    int toolkitArgc = 1;
    ExitWithoutDisplay noDisplay(start.noDisplay);
    OrvantoApplication app(toolkitArgc, argv, language);
    noDisplay.End();
    try {
        ProgramWindows windows(command.startDirectory, command.startObject);
        if (command.previews)
            windows.Main().Commands().TogglePreviews();
        windows.Main().ServeShowInFolder(QDBusConnection::sessionBus());
        // A network place is mounted once the window shows, so that its
        // questions have a window to stand over.
        if (!command.startAddress.empty())
            QTimer::singleShot(0, &windows.Main(), [&] { windows.Main().OpenNetworkAddress(command.startAddress); });
        if (windowsMade)
            windowsMade(windows);
        app.exec();
    } catch (...) {
        ShowEscapedError();
    }
    return 0;
}
