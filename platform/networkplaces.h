#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// Whether text is an address of a network place that the desktop's engine
// (GIO with GVfs) mounts: sftp://, smb://, dav://, davs://, ftp://.
bool IsNetworkAddress(const std::string &text);

// What a mount asks the user, answered by the program's dialogs.
class MountQuestions {
public:
    struct Login {
        std::string user;
        std::string domain;
        std::string password;
        bool anonymous = false;
        bool remember = false;  // kept by the desktop's keyring
    };
    struct LoginRequest {
        std::string message;  // the server's words
        std::string user;     // proposed
        std::string domain;   // proposed
        bool needsUser = false;
        bool needsDomain = false;
        bool anonymousAllowed = false;
        bool canRemember = false;
    };

    virtual ~MountQuestions() = default;
    // The login, or nothing when the user cancels.
    virtual std::optional<Login> AskLogin(const LoginRequest &request) = 0;
    // The index of the choice taken (an unknown host key: connect or not),
    // or -1 when the user cancels.
    virtual int AskChoice(const std::string &message, const std::vector<std::string> &choices) = 0;
};

// How a mount or an unmount ended.
enum class PlaceProblem {
    None,
    Refused,    // GIO's message says why (a wrong password, no such host, ...)
    Cancelled,  // the user cancelled a question
    NoAnswer,   // nothing came for the time allowed
    NoBridge,   // mounted, but GVfs's file bridge (gvfsd-fuse) does not run
};

struct PlaceOutcome {
    PlaceProblem problem = PlaceProblem::None;
    std::string message;    // GIO's words for a refusal
    std::string directory;  // a place opened as a local directory (GVfs's bridge), ending in "/"
};

// Mounts the network place holding address unless it is mounted already
// (g_file_mount_enclosing_volume), asking questions through questions, and
// gives its directory through GVfs's file bridge. The event loop turns
// meanwhile; a server that answers nothing is given up after waitSeconds of
// silence (time spent on a question does not count).
PlaceOutcome OpenNetworkPlace(const std::string &address, MountQuestions &questions, int waitSeconds = 60);

// Whether objects of directory (absolute, ending in "/") can go to a trash:
// on this machine's file systems always (the trash is ours); on a network
// place as GIO tells for it (access::can-trash), which SFTP, FTP and most
// shares deny.
bool PlaceHasTrash(const std::string &directory);

// Ends the mount holding the directory root (a network place's bridge
// directory or a removable drive's mount point) through GIO.
PlaceOutcome UnmountPlace(const std::string &root, MountQuestions &questions);

}  // namespace platform
