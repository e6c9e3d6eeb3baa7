// The command line: a directory or a file:// URL to start in, help and
// version, and what is said about arguments that cannot be used.
#include "app/commandline.h"
#include "tests/support/app_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

const std::string DriveLevel = "; začínam výberom disku.\n";

TEST(CommandLine, EachFormOfArgumentStartsWhereItSaysOrSaysWhyNot)
{
    ScratchDir scratch;
    const std::string root = scratch.Path();
    const std::string odd = scratch.AddDir("-odd dir\n\xff");
    const std::string spaced = scratch.AddDir("two words %");
    const std::string file = scratch.AddFile("notes.txt");
    const std::string work = root.substr(0, root.size() - 1);  // as getcwd gives it
    using Action = CommandLine::Action;
    struct Case {
        const char *what;
        std::vector<std::string> arguments;
        std::string workingDirectory;
        Action action;
        int exitCode;
        std::string startDirectory, output, errors;
    } cases[] = {
        {"nothing: the drive level", {}, work, Action::Start, 0, "", "", ""},
        {"absolute directory", {spaced}, "/", Action::Start, 0, spaced, "", ""},
        {"absolute directory without its slash", {spaced.substr(0, spaced.size() - 1)}, "/", Action::Start, 0,
         spaced, "", ""},
        {"relative path with . and ..", {"./-odd dir\n\xff/../two words %//."}, work, Action::Start, 0, spaced, "", ""},
        {"name with a leading dash after --", {"--", "-odd dir\n\xff"}, work, Action::Start, 0, odd, "", ""},
        {"file:// URL with escaped bytes", {"file://" + root + "-odd%20dir%0a%FF/"}, "", Action::Start, 0, odd, "", ""},
        {"file://localhost URL", {"file://LocalHost" + root + "two%20words%20%25"}, "", Action::Start, 0, spaced, "",
         ""},
        {"file:/ URL", {"file:" + root + "two%20words%20%25"}, "", Action::Start, 0, spaced, "", ""},
        {"URL naming this machine", {"file://desk.EXAMPLE" + root + "two%20words%20%25"}, "", Action::Start, 0, spaced,
         "", ""},
        {"a file: its directory", {file}, "/", Action::Start, 0, root, "", ""},
        {"a file: URL of a file", {"file://" + root + "notes.txt"}, "", Action::Start, 0, root, "", ""},
        {"a missing path", {root + "missing"}, "/", Action::Start, 0, "", "",
         "orvanto: „" + root + "missing“ neexistuje" + DriveLevel},
        {"a missing path below a file", {file + "/below"}, "/", Action::Start, 0, "", "",
         "orvanto: „" + file + "/below“ neexistuje" + DriveLevel},
        {"control bytes are not written to the terminal", {"missing\x1b]0;x\x07\xc2\x9b"}, work, Action::Start, 0, "",
         "", "orvanto: „missing\\x1b]0;x\\x07\\xc2\\x9b“ neexistuje" + DriveLevel},
        {"URL of another host", {"file://server/srv"}, "", Action::Start, 0, "", "",
         "orvanto: „file://server/srv“ nie je súbor tohto počítača" + DriveLevel},
        {"URL of a host whose name begins like this machine's", {"file://desk.example.org/srv"}, "", Action::Start, 0,
         "", "", "orvanto: „file://desk.example.org/srv“ nie je súbor tohto počítača" + DriveLevel},
        {"malformed escape", {"file://" + root + "%zz"}, "", Action::Start, 0, "", "",
         "orvanto: „file://" + root + "%zz“ nie je platná adresa file://" + DriveLevel},
        {"escaped NUL byte", {"file:///tmp%00x"}, "", Action::Start, 0, "", "",
         "orvanto: „file:///tmp%00x“ nie je platná adresa file://" + DriveLevel},
        {"another scheme", {"http://server/srv"}, work, Action::Start, 0, "", "",
         "orvanto: „http://server/srv“: otvoriť sa dajú len adresáre tohto počítača" + DriveLevel},
        {"an empty argument", {""}, work, Action::Start, 0, "", "",
         "orvanto: prázdny názov adresára" + DriveLevel},
        {"relative path without a working directory", {"sub"}, "", Action::Start, 0, "", "",
         "orvanto: „sub“: pracovný adresár sa nedá zistiť" + DriveLevel},
        {"the first of several directories", {odd, spaced}, "/", Action::Start, 0, odd, "",
         "orvanto: nadbytočný argument „" + spaced + "“ vynechávam.\n"},
        {"--version", {"--version"}, work, Action::Exit, 0, "", "Orvanto 1.04\n", ""},
        {"--version after a directory", {odd, "--version"}, work, Action::Exit, 0, "", "Orvanto 1.04\n", ""},
        {"unknown option", {"--verbose", odd}, work, Action::Exit, 2, "", "",
         "orvanto: neznáma voľba „--verbose“\nPomoc: orvanto --help\n"},
    };
    for (const Case &c : cases) {
        CommandLine command = ReadCommandLine(c.arguments, c.workingDirectory, "Desk.Example");
        EXPECT_EQ(command.action, c.action) << c.what;
        EXPECT_EQ(command.exitCode, c.exitCode) << c.what;
        EXPECT_EQ(command.startDirectory, c.startDirectory) << c.what;
        EXPECT_EQ(command.output, c.output) << c.what;
        EXPECT_EQ(command.errors, c.errors) << c.what;
    }
    // A file opens its directory with the file current.
    for (const std::string &argument : {file, "file://" + root + "notes.txt"})
        EXPECT_EQ(ReadCommandLine({argument}, "/", "desk.example").startObject, "notes.txt") << argument;
    EXPECT_EQ(ReadCommandLine({spaced}, "/", "desk.example").startObject, "");
    // Previews are asked for anywhere before "--", and only there.
    const struct {
        std::vector<std::string> arguments;
        bool previews;
        std::string startDirectory;
    } previewCases[] = {
        {{}, false, ""},
        {{"--previews"}, true, ""},
        {{spaced, "--previews"}, true, spaced},
        {{"--previews", "--", spaced}, true, spaced},
        {{"--", "--previews"}, false, ""},
    };
    for (const auto &c : previewCases) {
        const CommandLine command = ReadCommandLine(c.arguments, work, "desk.example");
        EXPECT_EQ(command.action, Action::Start);
        EXPECT_EQ(command.previews, c.previews) << c.arguments.size();
        EXPECT_EQ(command.startDirectory, c.startDirectory) << c.arguments.size();
    }
    // A network place is kept as it was given, for the windows to mount.
    for (const std::string address : {"sftp://ann@nas:2222/home/ann/", "SMB://nas/share", "davs://h/x", "ftp://h"}) {
        CommandLine command = ReadCommandLine({address}, work, "desk.example");
        EXPECT_EQ(command.action, Action::Start) << address;
        EXPECT_EQ(command.startAddress, address);
        EXPECT_EQ(command.startDirectory, "") << address;
        EXPECT_EQ(command.errors, "") << address;
    }
    for (const char *help : {"--help", "-h"}) {
        CommandLine command = ReadCommandLine({odd, help}, work, "desk.example");
        EXPECT_EQ(command.action, Action::Exit);
        EXPECT_EQ(command.exitCode, 0);
        EXPECT_TRUE(command.output.starts_with("Použitie: orvanto [VOĽBA] [ADRESÁR | SÚBOR | file://URL | ADRESA]\n"))
            << help;
        EXPECT_NE(command.output.find("--version"), std::string::npos);
        EXPECT_NE(command.output.find("--previews"), std::string::npos);
    }
}

// Help and version need no display: the program answers and ends before
// the toolkit would connect to one.
TEST(CommandLine, ProgramAnswersHelpAndVersionWithoutADisplay)
{
    for (const char *option : {"--help", "--version", "--bad"}) {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        program.setProcessEnvironment(environment);
        program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/orvanto"), {QString(option)});
        ASSERT_TRUE(program.waitForFinished(10000)) << option;
        std::string output = program.readAllStandardOutput().toStdString();
        std::string errors = program.readAllStandardError().toStdString();
        if (std::string(option) == "--version") {
            EXPECT_EQ(output, "Orvanto 1.04\n");
        } else if (std::string(option) == "--help") {
            EXPECT_TRUE(output.starts_with("Použitie: orvanto")) << output;
        } else {
            EXPECT_EQ(output, "");
            EXPECT_EQ(errors, "orvanto: neznáma voľba „--bad“\nPomoc: orvanto --help\n");
        }
        EXPECT_EQ(program.exitCode(), std::string(option) == "--bad" ? 2 : 0) << option << errors;
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << option;
    }
}

// Started without a display (as the session bus may start it), the program
// says so and ends with 1 instead of aborting.
TEST(CommandLine, ProgramWithoutADisplaySaysWhyAndEnds)
{
    for (const char *platform : {"xcb", "wayland", ""}) {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        if (*platform)
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(platform));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QDir::tempPath());
        program.setProcessEnvironment(environment);
        program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/orvanto"), {});
        ASSERT_TRUE(program.waitForFinished(20000)) << platform;
        const std::string errors = program.readAllStandardError().toStdString();
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << platform << errors;
        EXPECT_EQ(program.exitCode(), 1) << platform << errors;
        EXPECT_NE(errors.find("orvanto: nedá sa pripojiť k displeju"), std::string::npos) << platform << errors;
    }
}

}  // namespace
