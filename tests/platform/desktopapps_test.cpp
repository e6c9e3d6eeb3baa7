// The desktop's programs for a type, found, started and made the default
// through GIO, on a desktop of the tests' own; xdg-mime and gio, two
// other programs, read the associations written.
#include "platform/desktopapps.h"
#include "tests/support/isolated_desktop.h"
#include "tests/support/program_run.h"
#include "tests/support/reporting_script.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/tree_support.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

const std::string Viewer = "orvanto-test-viewer.desktop";
const std::string Editor = "orvanto-test-editor.desktop";

struct DesktopApps : ::testing::Test {
    void SetUp() override
    {
        desktop = &IsolatedDesktop::Get();
        for (const char *id : {"orvanto-test-viewer.desktop", "orvanto-test-editor.desktop",
                               "orvanto-test-terminal.desktop"})
            unlink(desktop->Marker(id).c_str());
    }

    std::vector<std::string> Ids(const std::vector<platform::DesktopApp> &apps)
    {
        std::vector<std::string> ids;
        for (const platform::DesktopApp &app : apps)
            ids.push_back(app.id);
        return ids;
    }
    // What a program started through GIO was given, after its working
    // directory: $0 and the arguments, a line each, then "end".
    std::string Started(const std::string &id)
    {
        std::string report = ReadReport(desktop->Marker(id));
        return report.substr(report.find('\n') + 1);
    }
    // What another program prints, in the C locale.
    std::string SecondProgram(const std::vector<std::string> &argv)
    {
        std::vector<std::string> environment = desktop->Environment();
        environment.push_back("LC_ALL=C");
        return RunProgram(argv, environment);
    }

    const IsolatedDesktop *desktop = nullptr;
    ScratchDir files;
};

// Several types, each with its programs in the order a chooser lists them.
TEST_F(DesktopApps, ListsTheProgramsOfATypeWithTheDefaultFirst)
{
    struct Case {
        std::string type;
        std::vector<std::string> ids;
    } cases[] = {
        {"text/plain", {Viewer, Editor}},
        {"application/x-shellscript", {Editor, Viewer}},  // a script is text too
        {"text/x-csrc", {Viewer, Editor}},  // a kind of text/plain
        {"application/x-orvanto-unknown", {}},
    };
    for (const Case &c : cases) {
        std::vector<std::string> ids = Ids(platform::AppsForType(c.type));
        EXPECT_EQ(ids, c.ids) << c.type;
        std::optional<platform::DesktopApp> first = platform::DefaultAppForType(c.type);
        EXPECT_EQ(first ? first->id : "", c.ids.empty() ? "" : c.ids.front()) << c.type;
    }
    std::optional<platform::DesktopApp> viewer = platform::AppById(Viewer);
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->name, "Orvanto Test Viewer");
    EXPECT_EQ(viewer->iconName, "text-x-generic");
    EXPECT_EQ(viewer->commandLine, desktop->Program(Viewer) + " %F");
    EXPECT_FALSE(platform::AppById("orvanto-test-none.desktop"));
}

TEST_F(DesktopApps, StartsTheChosenProgramWithEveryFileWhole)
{
    std::string odd = files.AddFile("notes with\nnewline \xff.txt");
    std::string plain = files.AddFile("-plain; $(x).txt");
    ASSERT_TRUE(platform::LaunchWith({Viewer, ""}, {odd, plain}).Started());
    EXPECT_EQ(Started(Viewer), desktop->Program(Viewer) + "\n" + odd + "\n" + plain + "\nend\n");

    ASSERT_TRUE(platform::LaunchDefault("application/x-shellscript", {plain}).Started());
    EXPECT_EQ(Started(Editor), desktop->Program(Editor) + "\n" + plain + "\nend\n");
}

// A typed command gets the files after it, or where its own field code stands.
TEST_F(DesktopApps, StartsATypedCommandWithTheFiles)
{
    std::string file = files.AddFile("a file.txt");
    const std::string program = desktop->Program(Viewer);
    struct Case {
        std::string command, arguments;
    } cases[] = {
        {program + " --flag", "--flag\n" + file + "\n"},
        {program + " %f --after", file + "\n--after\n"},
        {"'" + program + "' 'two words'", "two words\n" + file + "\n"},
    };
    for (const Case &c : cases) {
        unlink(desktop->Marker(Viewer).c_str());
        ASSERT_TRUE(platform::LaunchWith({"", c.command}, {file}).Started()) << c.command;
        EXPECT_EQ(Started(Viewer), program + "\n" + c.arguments + "end\n") << c.command;
    }
}

// The reason of each failure, told apart.
TEST_F(DesktopApps, ToldWhyAStartFailed)
{
    std::string file = files.AddFile("file.txt");
    desktop->RemoveVanishingProgram();
    std::string saved = std::getenv("PATH");
    std::string noTerminal = files.AddDir("empty bin");
    setenv("PATH", noTerminal.c_str(), 1);
    platform::LaunchResult inTerminal = platform::LaunchWith({"orvanto-test-terminal.desktop", ""}, {file});
    setenv("PATH", saved.c_str(), 1);
    struct Case {
        const char *what;
        platform::LaunchResult result;
        platform::LaunchFailure failure;
    } cases[] = {
        {"no program for the type", platform::LaunchDefault("application/x-orvanto-unknown", {file}),
         platform::LaunchFailure::NoProgramForType},
        {"its program deleted", platform::LaunchWith({"orvanto-test-vanishing.desktop", ""}, {file}),
         platform::LaunchFailure::ProgramMissing},
        {"no such application", platform::LaunchWith({"orvanto-test-none.desktop", ""}, {file}),
         platform::LaunchFailure::ProgramMissing},
        {"a typed program that is not there", platform::LaunchWith({"", files.Path() + "missing"}, {file}),
         platform::LaunchFailure::ProgramMissing},
        {"a typed line with an open quote", platform::LaunchWith({"", "'" + desktop->Program(Viewer)}, {file}),
         platform::LaunchFailure::ProgramMissing},
        {"no terminal to run it in", inTerminal, platform::LaunchFailure::StartFailed},
        {"a launcher with no program", platform::LaunchDesktopFile(files.Path() + "none.desktop"),
         platform::LaunchFailure::ProgramMissing},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.result.failure, c.failure) << c.what;
        EXPECT_FALSE(c.result.Started()) << c.what;
        EXPECT_FALSE(c.result.reason.empty()) << c.what;
    }
}

// GIO puts a program that wants a terminal into the one it finds.
TEST_F(DesktopApps, StartsATerminalProgramInATerminal)
{
    std::string file = files.AddFile("file.txt");
    std::string bin = files.AddDir("bin");
    std::string marker = files.Path() + "terminal";
    WriteReportingScript(bin + "xterm", marker);
    std::string saved = std::getenv("PATH");
    setenv("PATH", bin.c_str(), 1);
    platform::LaunchResult result = platform::LaunchWith({"orvanto-test-terminal.desktop", ""}, {file});
    setenv("PATH", saved.c_str(), 1);
    ASSERT_TRUE(result.Started()) << result.reason;
    std::string report = ReadReport(marker);
    EXPECT_NE(report.find("\n-e\n" + desktop->Program("orvanto-test-terminal.desktop") + "\n" + file + "\nend\n"),
              std::string::npos)
        << report;
}

TEST_F(DesktopApps, StartsADesktopLauncher)
{
    std::string launcher = WriteFile(files.Path() + "start me.desktop",
                                     "[Desktop Entry]\nType=Application\nName=Start me\nExec=" + desktop->Program(Editor)
                                         + " --launched\n");
    std::optional<platform::DesktopApp> described = platform::LauncherApp(launcher);
    ASSERT_TRUE(described);
    EXPECT_EQ(described->name, "Start me");
    EXPECT_EQ(described->commandLine, desktop->Program(Editor) + " --launched");
    EXPECT_FALSE(platform::LauncherApp(files.Path() + "none.desktop"));
    ASSERT_TRUE(platform::LaunchDesktopFile(launcher).Started());
    EXPECT_EQ(Started(Editor), desktop->Program(Editor) + "\n--launched\nend\n");
}

// The default written is the one both other programs read, for a program
// of the desktop and for a typed command alike.
TEST_F(DesktopApps, TheDefaultSetIsTheOneXdgMimeAndGioSee)
{
    const std::string type = "text/x-orvanto-note";
    for (const std::string &id : {Editor, Viewer}) {
        platform::DefaultResult result = platform::SetDefaultApp({id, ""}, type);
        ASSERT_EQ(result.outcome, platform::DefaultSetting::Done) << result.reason;
        EXPECT_EQ(platform::DefaultAppForType(type)->id, id);
        EXPECT_EQ(SecondProgram({"xdg-mime", "query", "default", type}), id + "\n");
        std::string gio = SecondProgram({"gio", "mime", type});
        EXPECT_EQ(gio.substr(0, gio.find('\n')).rfind(": " + id), gio.find('\n') - id.size() - 2) << gio;
    }

    const std::string typed = "text/x-orvanto-typed";
    std::string command = desktop->Program(Viewer) + " --typed";
    platform::DefaultResult result = platform::SetDefaultApp({"", command}, typed);
    ASSERT_EQ(result.outcome, platform::DefaultSetting::Done) << result.reason;
    std::optional<platform::DesktopApp> made = platform::DefaultAppForType(typed);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->commandLine.rfind(command, 0), 0u) << made->commandLine;
    EXPECT_EQ(SecondProgram({"xdg-mime", "query", "default", typed}), made->id + "\n");
    std::string file = files.AddFile("typed.txt");
    ASSERT_TRUE(platform::LaunchDefault(typed, {file}).Started());
    EXPECT_EQ(Started(Viewer), desktop->Program(Viewer) + "\n--typed\n" + file + "\nend\n");
}

// A user's mimeapps.list that is no key file is read as GIO reads it and
// never written over.
TEST_F(DesktopApps, ACorruptAssociationsFileIsLeftAsItIs)
{
    const std::string path = platform::UserAssociationsFile();
    ASSERT_EQ(path, desktop->ConfigHome() + "mimeapps.list");
    std::string before = ReadFile(path);
    const std::string corrupt = std::string("[Default Applications\ntext/plain=\xff") + '\0' + "broken";
    WriteFile(path, corrupt);
    platform::DefaultResult result = platform::SetDefaultApp({Editor, ""}, "text/x-orvanto-corrupt");
    EXPECT_EQ(result.outcome, platform::DefaultSetting::AssociationsUnreadable);
    EXPECT_EQ(result.reason, path);
    EXPECT_EQ(ReadFile(path), corrupt);
    EXPECT_FALSE(platform::AppsForType("text/plain").empty());
    if (before == "<missing>")
        unlink(path.c_str());
    else
        WriteFile(path, before);
}

}  // namespace
