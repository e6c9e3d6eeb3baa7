#include "app/application.h"
#include "app/commandline.h"
#include "app/forma.h"
#include "app/startup.h"

#include <QDBusConnection>

#include <climits>
#include <cstdio>
#include <unistd.h>

namespace {

// The working directory's bytes; "" when it cannot be told (removed, or
// longer than a path may be).
std::string WorkingDirectory()
{
    char buffer[PATH_MAX];
    return getcwd(buffer, sizeof buffer) ? buffer : "";
}

}  // namespace

int main(int argc, char **argv)
{
    CommandLine command = ReadCommandLine({argv + 1, argv + argc}, WorkingDirectory());
    std::fputs(command.output.c_str(), stdout);
    std::fputs(command.errors.c_str(), stderr);
    if (command.action == CommandLine::Action::Exit)
        return command.exitCode;
    // The command line is ours alone: the toolkit sees only the program
    // name, so that no directory name is taken for one of its options.
    int toolkitArgc = 1;
    OrvantoApplication app(toolkitArgc, argv);
    try {
        ProgramWindows windows(command.startDirectory, command.startObject);
        windows.Main().ServeShowInFolder(QDBusConnection::sessionBus());
        app.exec();
    } catch (...) {
        ShowEscapedError();
    }
    return 0;
}
