// GIO is included before Qt, whose "signals" keyword would clash with it.
#include <gio/gio.h>

#include "platform/networkplaces.h"
#include "platform/gobjectptr.h"

#include "platform/networkmounts.h"

#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cctype>
#include <memory>

namespace platform {
namespace {

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

std::string Text(const char *text) { return text ? text : ""; }

// One operation of GIO waited for in the event loop, its questions passed
// on, given up when nothing comes for the time allowed.
class GioWait {
public:
    GioWait(MountQuestions &questions, int waitSeconds)
        : questions_(questions), operation_(g_mount_operation_new()), cancellable_(g_cancellable_new())
    {
        g_signal_connect(operation_.get(), "ask-password", G_CALLBACK(AskPassword), this);
        g_signal_connect(operation_.get(), "ask-question", G_CALLBACK(AskQuestion), this);
        silence_.setSingleShot(true);
        silence_.setInterval(waitSeconds * 1000);
        QObject::connect(&silence_, &QTimer::timeout, [this] {
            timedOut_ = true;
            g_cancellable_cancel(cancellable_.get());
        });
    }
    ~GioWait() { g_signal_handlers_disconnect_by_data(operation_.get(), this); }

    GMountOperation *Operation() const { return operation_.get(); }
    GCancellable *Cancellable() const { return cancellable_.get(); }
    bool TimedOut() const { return timedOut_; }

    // Runs the event loop until Finish.
    void Wait()
    {
        silence_.start();
        if (!finished_)
            loop_.exec();
        silence_.stop();
    }
    void Finish(GError *error)
    {
        error_.reset(error);
        finished_ = true;
        loop_.quit();
    }
    const GError *Error() const { return error_.get(); }

private:
    struct GErrorFree {
        void operator()(GError *error) const { g_error_free(error); }
    };

    static void AskPassword(GMountOperation *operation, const char *message, const char *user, const char *domain,
                            GAskPasswordFlags flags, GioWait *wait)
    {
        MountQuestions::LoginRequest request{Text(message),
                                             Text(user),
                                             Text(domain),
                                             (flags & G_ASK_PASSWORD_NEED_USERNAME) != 0,
                                             (flags & G_ASK_PASSWORD_NEED_DOMAIN) != 0,
                                             (flags & G_ASK_PASSWORD_ANONYMOUS_SUPPORTED) != 0,
                                             (flags & G_ASK_PASSWORD_SAVING_SUPPORTED) != 0};
        wait->silence_.stop();
        std::optional<MountQuestions::Login> login = wait->questions_.AskLogin(request);
        wait->silence_.start();
        if (!login) {
            g_mount_operation_reply(operation, G_MOUNT_OPERATION_ABORTED);
            return;
        }
        g_mount_operation_set_anonymous(operation, login->anonymous);
        g_mount_operation_set_username(operation, login->user.c_str());
        g_mount_operation_set_domain(operation, login->domain.c_str());
        g_mount_operation_set_password(operation, login->password.c_str());
        g_mount_operation_set_password_save(operation,
                                            login->remember ? G_PASSWORD_SAVE_PERMANENTLY : G_PASSWORD_SAVE_NEVER);
        g_mount_operation_reply(operation, G_MOUNT_OPERATION_HANDLED);
    }

    static void AskQuestion(GMountOperation *operation, const char *message, const char **choices, GioWait *wait)
    {
        std::vector<std::string> texts;
        for (const char **choice = choices; choice && *choice; ++choice)
            texts.emplace_back(*choice);
        wait->silence_.stop();
        int chosen = wait->questions_.AskChoice(Text(message), texts);
        wait->silence_.start();
        if (chosen < 0 || chosen >= int(texts.size())) {
            g_mount_operation_reply(operation, G_MOUNT_OPERATION_ABORTED);
            return;
        }
        g_mount_operation_set_choice(operation, chosen);
        g_mount_operation_reply(operation, G_MOUNT_OPERATION_HANDLED);
    }

    MountQuestions &questions_;
    GObjectPtr<GMountOperation> operation_;
    GObjectPtr<GCancellable> cancellable_;
    std::unique_ptr<GError, GErrorFree> error_;
    QEventLoop loop_;
    QTimer silence_;
    bool finished_ = false;
    bool timedOut_ = false;
};

void Mounted(GObject *file, GAsyncResult *result, gpointer wait)
{
    GError *error = nullptr;
    g_file_mount_enclosing_volume_finish(G_FILE(file), result, &error);
    static_cast<GioWait *>(wait)->Finish(error);
}

void Unmounted(GObject *mount, GAsyncResult *result, gpointer wait)
{
    GError *error = nullptr;
    g_mount_unmount_with_operation_finish(G_MOUNT(mount), result, &error);
    static_cast<GioWait *>(wait)->Finish(error);
}

PlaceOutcome OutcomeOf(const GioWait &wait)
{
    const GError *error = wait.Error();
    if (wait.TimedOut())
        return {PlaceProblem::NoAnswer, "", ""};
    if (!error || g_error_matches(error, G_IO_ERROR, G_IO_ERROR_ALREADY_MOUNTED))
        return {};
    if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_FAILED_HANDLED) ||
        g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED))
        return {PlaceProblem::Cancelled, "", ""};
    return {PlaceProblem::Refused, error->message, ""};
}

}  // namespace

bool IsNetworkAddress(const std::string &text)
{
    static const std::array<std::string, 5> schemes = {"sftp://", "smb://", "dav://", "davs://", "ftp://"};
    std::string lower = Lower(text.substr(0, 8));
    return std::any_of(schemes.begin(), schemes.end(),
                       [&](const std::string &scheme) { return lower.starts_with(scheme) && text.size() > scheme.size(); });
}

PlaceOutcome OpenNetworkPlace(const std::string &address, MountQuestions &questions, int waitSeconds)
{
    GObjectPtr<GFile> place(g_file_new_for_uri(address.c_str()));
    GioWait wait(questions, waitSeconds);
    g_file_mount_enclosing_volume(place.get(), G_MOUNT_MOUNT_NONE, wait.Operation(), wait.Cancellable(), Mounted,
                                  &wait);
    wait.Wait();
    PlaceOutcome outcome = OutcomeOf(wait);
    if (outcome.problem != PlaceProblem::None)
        return outcome;
    std::unique_ptr<char, decltype(&g_free)> path(g_file_get_path(place.get()), g_free);
    if (!path)
        return {PlaceProblem::NoBridge, "", ""};
    outcome.directory = path.get();
    if (!outcome.directory.ends_with('/'))
        outcome.directory += '/';
    return outcome;
}

bool PlaceHasTrash(const std::string &directory)
{
    std::string address = AddressOfPath(directory, NetworkMounts());
    if (address.empty())
        return true;
    GObjectPtr<GFile> place(g_file_new_for_uri(address.c_str()));
    GObjectPtr<GFileInfo> info(g_file_query_info(place.get(), G_FILE_ATTRIBUTE_ACCESS_CAN_TRASH,
                                                 G_FILE_QUERY_INFO_NONE, nullptr, nullptr));
    return info && g_file_info_get_attribute_boolean(info.get(), G_FILE_ATTRIBUTE_ACCESS_CAN_TRASH);
}

PlaceOutcome UnmountPlace(const std::string &root, MountQuestions &questions)
{
    GObjectPtr<GFile> place(g_file_new_for_path(root.c_str()));
    GError *error = nullptr;
    GObjectPtr<GMount> mount(g_file_find_enclosing_mount(place.get(), nullptr, &error));
    if (!mount) {
        PlaceOutcome outcome{PlaceProblem::Refused, error ? error->message : "", ""};
        g_clear_error(&error);
        return outcome;
    }
    GioWait wait(questions, 60);
    g_mount_unmount_with_operation(mount.get(), G_MOUNT_UNMOUNT_NONE, wait.Operation(), wait.Cancellable(), Unmounted,
                                   &wait);
    wait.Wait();
    return OutcomeOf(wait);
}

}  // namespace platform
