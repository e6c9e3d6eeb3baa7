#include "tests/support/isolated_desktop.h"

#include "tests/support/program_run.h"
#include "tests/support/reporting_script.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <glib.h>
#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>

namespace {

struct TestProgram {
    const char *id, *name, *mimeTypes, *fieldCode, *icon;
    bool terminal = false;
};
const TestProgram TestPrograms[] = {
    {"orvanto-test-viewer.desktop", "Orvanto Test Viewer", "text/plain;text/x-orvanto-note;", "%F", "text-x-generic"},
    {"orvanto-test-editor.desktop", "Orvanto Test Editor", "text/plain;text/x-orvanto-note;application/x-shellscript;",
     "%f", ""},
    {"orvanto-test-vanishing.desktop", "Orvanto Test Vanishing", "text/x-orvanto-gone;", "%f", ""},
    {"orvanto-test-terminal.desktop", "Orvanto Test Terminal", "text/x-orvanto-term;", "%f", "", true},
};

void WriteText(const std::string &path, const std::string &text) { std::ofstream(path) << text; }

// The variables GLib reads its directories from, saved and put back.
const char *const DirectoryVariables[] = {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_DIRS",
                                          "XDG_CURRENT_DESKTOP"};

}  // namespace

IsolatedDesktop::IsolatedDesktop()
{
    char pattern[] = "/tmp/orvanto-desktop-XXXXXX";
    root_ = std::string(mkdtemp(pattern)) + "/";
    for (const char *dir : {"data/applications", "config", "system-data/applications", "system-config"})
        std::filesystem::create_directories(root_ + dir);
    std::filesystem::create_directory_symlink("/usr/share/mime", root_ + "system-data/mime");
    for (const TestProgram &program : TestPrograms) {
        WriteReportingScript(Program(program.id), Marker(program.id));
        WriteText(DataHome() + "applications/" + program.id,
                  std::string("[Desktop Entry]\nType=Application\nName=") + program.name + "\nExec=" + Program(program.id)
                      + " " + program.fieldCode + "\nMimeType=" + program.mimeTypes
                      + "\nIcon=" + program.icon + "\nTerminal=" + (program.terminal ? "true" : "false") + "\n");
    }
    // GIO and xdg-mime read the programs' types from the cache the
    // desktop's own tool builds, as a package's install does.
    RunProgram({"update-desktop-database", DataHome() + "applications"}, {});
    WriteText(root_ + "system-data/applications/mimeapps.list",
              "[Default Applications]\ntext/plain=orvanto-test-viewer.desktop\n"
              "application/x-shellscript=orvanto-test-editor.desktop\n");

    std::vector<std::optional<std::string>> saved;
    for (const char *name : DirectoryVariables)
        saved.push_back(std::getenv(name) ? std::optional<std::string>(std::getenv(name)) : std::nullopt);
    for (const std::string &entry : Environment()) {
        size_t equals = entry.find('=');
        setenv(entry.substr(0, equals).c_str(), entry.substr(equals + 1).c_str(), 1);
    }
    unsetenv("XDG_CURRENT_DESKTOP");
    // GLib takes them now, once for the process.
    EXPECT_EQ(std::string(g_get_user_data_dir()) + "/", DataHome()) << "GLib read its directories before";
    EXPECT_EQ(std::string(g_get_user_config_dir()) + "/", ConfigHome()) << "GLib read its directories before";
    EXPECT_EQ(std::string(g_get_system_data_dirs()[0]), root_ + "system-data");
    EXPECT_EQ(std::string(g_get_system_config_dirs()[0]), root_ + "system-config");
    for (size_t k = 0; k < saved.size(); ++k) {
        if (saved[k])
            setenv(DirectoryVariables[k], saved[k]->c_str(), 1);
        else
            unsetenv(DirectoryVariables[k]);
    }
}

const IsolatedDesktop &IsolatedDesktop::Get()
{
    static const IsolatedDesktop desktop;
    return desktop;
}

std::vector<std::string> IsolatedDesktop::Environment() const
{
    return {"XDG_DATA_HOME=" + root_ + "data", "XDG_CONFIG_HOME=" + root_ + "config",
            "XDG_DATA_DIRS=" + root_ + "system-data", "XDG_CONFIG_DIRS=" + root_ + "system-config",
            "XDG_CURRENT_DESKTOP="};
}

void IsolatedDesktop::RemoveVanishingProgram() const { unlink(Program("orvanto-test-vanishing.desktop").c_str()); }
