#include "platform/desktopapps.h"

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>
#include <memory>

namespace platform {

namespace {

// GObject and GLib values held for the length of a scope.
struct ObjectRelease {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <typename T>
using GObjectPtr = std::unique_ptr<T, ObjectRelease>;

struct ErrorRelease {
    void operator()(GError *error) const { g_error_free(error); }
};
using ErrorPtr = std::unique_ptr<GError, ErrorRelease>;

struct KeyFileRelease {
    void operator()(GKeyFile *keyFile) const { g_key_file_unref(keyFile); }
};
using KeyFilePtr = std::unique_ptr<GKeyFile, KeyFileRelease>;

// A GList of application infos, each unreferenced with the list.
struct AppListRelease {
    void operator()(GList *list) const { g_list_free_full(list, g_object_unref); }
};
using AppListPtr = std::unique_ptr<GList, AppListRelease>;

std::string Text(const char *text) { return text ? text : ""; }

std::string IconName(GIcon *icon)
{
    if (icon && G_IS_THEMED_ICON(icon)) {
        const gchar *const *names = g_themed_icon_get_names(G_THEMED_ICON(icon));
        return names && names[0] ? names[0] : "";
    }
    if (icon && G_IS_FILE_ICON(icon)) {
        std::unique_ptr<char, decltype(&g_free)> path(g_file_get_path(g_file_icon_get_file(G_FILE_ICON(icon))), g_free);
        return Text(path.get());
    }
    return "";
}

DesktopApp Describe(GAppInfo *info)
{
    return {Text(g_app_info_get_id(info)), Text(g_app_info_get_display_name(info)), IconName(g_app_info_get_icon(info)),
            Text(g_app_info_get_commandline(info))};
}

// The name a typed command goes by: its program's file name, as GLib
// splits the command line into words. Empty for a line GLib cannot split.
std::string ProgramName(const std::string &commandLine)
{
    gchar **words = nullptr;
    if (!g_shell_parse_argv(commandLine.c_str(), nullptr, &words, nullptr))
        return "";
    std::unique_ptr<char, decltype(&g_free)> name(g_path_get_basename(words[0]), g_free);
    g_strfreev(words);
    return name.get();
}

// A typed command as an application of its own. Its Exec line is the
// command as typed; without a field code of its own the files follow it.
GObjectPtr<GAppInfo> CommandApp(const std::string &commandLine)
{
    std::string name = ProgramName(commandLine);
    if (name.empty())
        return nullptr;
    KeyFilePtr keyFile(g_key_file_new());
    const char *group = G_KEY_FILE_DESKTOP_GROUP;
    bool takesFiles = false;
    for (const char *code : {"%f", "%F", "%u", "%U"})
        takesFiles = takesFiles || commandLine.find(code) != std::string::npos;
    std::string exec = takesFiles ? commandLine : commandLine + " %F";
    g_key_file_set_string(keyFile.get(), group, G_KEY_FILE_DESKTOP_KEY_TYPE, G_KEY_FILE_DESKTOP_TYPE_APPLICATION);
    g_key_file_set_string(keyFile.get(), group, G_KEY_FILE_DESKTOP_KEY_NAME, name.c_str());
    g_key_file_set_string(keyFile.get(), group, G_KEY_FILE_DESKTOP_KEY_COMMENT, commandLine.c_str());
    g_key_file_set_string(keyFile.get(), group, G_KEY_FILE_DESKTOP_KEY_EXEC, exec.c_str());
    g_key_file_set_boolean(keyFile.get(), group, G_KEY_FILE_DESKTOP_KEY_NO_DISPLAY, TRUE);
    return GObjectPtr<GAppInfo>(G_APP_INFO(g_desktop_app_info_new_from_keyfile(keyFile.get())));
}

GObjectPtr<GAppInfo> ChosenApp(const AppChoice &choice)
{
    if (!choice.id.empty())
        return GObjectPtr<GAppInfo>(G_APP_INFO(g_desktop_app_info_new(choice.id.c_str())));
    return CommandApp(choice.commandLine);
}

LaunchResult Failure(const GError *error)
{
    bool missing = g_error_matches(error, G_SPAWN_ERROR, G_SPAWN_ERROR_NOENT)
                   || g_error_matches(error, G_IO_ERROR, G_IO_ERROR_NOT_FOUND);
    return {missing ? LaunchFailure::ProgramMissing : LaunchFailure::StartFailed, error->message};
}

// Starts info with the files. The launch context carries the environment
// GIO gives the program (startup notification where the session has it).
LaunchResult Launch(GAppInfo *info, const std::vector<std::string> &files)
{
    GList *list = nullptr;
    for (auto file = files.rbegin(); file != files.rend(); ++file)
        list = g_list_prepend(list, g_file_new_for_path(file->c_str()));
    AppListPtr held(list);
    GObjectPtr<GAppLaunchContext> context(g_app_launch_context_new());
    GError *error = nullptr;
    if (g_app_info_launch(info, list, context.get(), &error))
        return {};
    ErrorPtr failure(error);
    return Failure(failure.get());
}

// Whether a key file GLib cannot read stands at path (a missing one is none).
bool UnreadableKeyFile(const std::string &path)
{
    if (!g_file_test(path.c_str(), G_FILE_TEST_EXISTS))
        return false;
    KeyFilePtr keyFile(g_key_file_new());
    GError *error = nullptr;
    bool read = g_key_file_load_from_file(keyFile.get(), path.c_str(), G_KEY_FILE_KEEP_COMMENTS, &error);
    if (error)
        g_error_free(error);
    return !read;
}

}  // namespace

std::vector<DesktopApp> AppsForType(const std::string &mimeType)
{
    std::vector<DesktopApp> apps;
    if (std::optional<DesktopApp> first = DefaultAppForType(mimeType))
        apps.push_back(*first);
    AppListPtr all(g_app_info_get_all_for_type(mimeType.c_str()));
    for (GList *item = all.get(); item; item = item->next) {
        DesktopApp app = Describe(G_APP_INFO(item->data));
        if (apps.empty() || app.id != apps.front().id)
            apps.push_back(app);
    }
    return apps;
}

std::optional<DesktopApp> DefaultAppForType(const std::string &mimeType)
{
    GObjectPtr<GAppInfo> info(g_app_info_get_default_for_type(mimeType.c_str(), FALSE));
    if (!info)
        return std::nullopt;
    return Describe(info.get());
}

std::optional<DesktopApp> AppById(const std::string &id)
{
    GObjectPtr<GDesktopAppInfo> info(g_desktop_app_info_new(id.c_str()));
    if (!info)
        return std::nullopt;
    return Describe(G_APP_INFO(info.get()));
}

std::optional<DesktopApp> LauncherApp(const std::string &path)
{
    GObjectPtr<GDesktopAppInfo> info(g_desktop_app_info_new_from_filename(path.c_str()));
    if (!info)
        return std::nullopt;
    return Describe(G_APP_INFO(info.get()));
}

LaunchResult LaunchWith(const AppChoice &choice, const std::vector<std::string> &files)
{
    GObjectPtr<GAppInfo> info = ChosenApp(choice);
    if (!info)
        return {LaunchFailure::ProgramMissing, choice.id.empty() ? choice.commandLine : choice.id};
    return Launch(info.get(), files);
}

LaunchResult LaunchDefault(const std::string &mimeType, const std::vector<std::string> &files)
{
    GObjectPtr<GAppInfo> info(g_app_info_get_default_for_type(mimeType.c_str(), FALSE));
    if (!info)
        return {LaunchFailure::NoProgramForType, mimeType};
    return Launch(info.get(), files);
}

// GIO loads no launcher whose program is missing (its TryExec or the first
// word of its Exec line).
LaunchResult LaunchDesktopFile(const std::string &path)
{
    GObjectPtr<GDesktopAppInfo> info(g_desktop_app_info_new_from_filename(path.c_str()));
    if (!info)
        return {LaunchFailure::ProgramMissing, path};
    return Launch(G_APP_INFO(info.get()), {});
}

DefaultResult SetDefaultApp(const AppChoice &choice, const std::string &mimeType)
{
    if (UnreadableKeyFile(UserAssociationsFile()))
        return {DefaultSetting::AssociationsUnreadable, UserAssociationsFile()};
    GObjectPtr<GAppInfo> info = ChosenApp(choice);
    if (!info)
        return {DefaultSetting::Failed, choice.id};
    GError *error = nullptr;
    if (g_app_info_set_as_default_for_type(info.get(), mimeType.c_str(), &error))
        return {};
    ErrorPtr failure(error);
    return {DefaultSetting::Failed, failure->message};
}

std::string UserAssociationsFile() { return std::string(g_get_user_config_dir()) + "/mimeapps.list"; }

}  // namespace platform
