#pragma once

#include <optional>
#include <string>
#include <vector>

// The desktop's applications for a file type and their starting, through
// GIO's application info: the freedesktop MIME-applications rules
// (mimeapps.list in the XDG config and data directories, the desktop
// files' MimeType), Exec field codes, terminal programs and startup
// notification are GIO's, never parsed here.
namespace platform {

// One application as the desktop knows it. Texts are UTF-8.
struct DesktopApp {
    std::string id;           // the desktop file's id ("org.example.Viewer.desktop")
    std::string name;         // the name shown for it
    std::string iconName;     // a theme icon's name, or an icon file's absolute path; "" for none
    std::string commandLine;  // its Exec line, as the desktop file gives it
};

// What the user chose to open files with: an application by its id, or a
// command line of their own (when id is empty).
struct AppChoice {
    std::string id;
    std::string commandLine;
};

// Why a start failed.
enum class LaunchFailure {
    None,
    NoProgramForType,  // the desktop has no application for the file's type
    ProgramMissing,    // the application's program is not there
    StartFailed,       // it is there, but could not be started
};

struct LaunchResult {
    LaunchFailure failure = LaunchFailure::None;
    std::string reason;  // the system's own words for a failure, UTF-8
    bool Started() const { return failure == LaunchFailure::None; }
};

// The applications for a MIME type (those of its parent types included),
// the default first; none when the desktop has none.
std::vector<DesktopApp> AppsForType(const std::string &mimeType);
std::optional<DesktopApp> DefaultAppForType(const std::string &mimeType);
// The application with a desktop file id, when the desktop has it.
std::optional<DesktopApp> AppById(const std::string &id);
// The application a desktop launcher (a .desktop file) describes, when GIO
// can load it (its program is there).
std::optional<DesktopApp> LauncherApp(const std::string &path);

// Starts the chosen application with the files (full paths). A program
// that takes one file at a time is started once for each.
LaunchResult LaunchWith(const AppChoice &choice, const std::vector<std::string> &files);
// Starts the type's default application with the files.
LaunchResult LaunchDefault(const std::string &mimeType, const std::vector<std::string> &files);
// Starts the application a desktop launcher (a .desktop file) describes.
LaunchResult LaunchDesktopFile(const std::string &path);

// How making a default ended.
enum class DefaultSetting {
    Done,
    AssociationsUnreadable,  // the user's mimeapps.list is no key file: left as it is
    Failed,                  // GIO could not write it (reason tells why)
};
struct DefaultResult {
    DefaultSetting outcome = DefaultSetting::Done;
    std::string reason;  // the system's own words for a failure, UTF-8
};

// Makes the choice the default for the MIME type in the user's
// mimeapps.list (a typed command gets a desktop file of its own first).
// A mimeapps.list that cannot be read as a key file is never written over.
DefaultResult SetDefaultApp(const AppChoice &choice, const std::string &mimeType);

// The user's mimeapps.list, which SetDefaultApp writes.
std::string UserAssociationsFile();

}  // namespace platform
