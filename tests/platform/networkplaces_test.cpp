// Network places mounted through GIO with questions answered by the
// program, and their faults.
#include "platform/networkmounts.h"
#include "platform/networkplaces.h"

#include "tests/platform/sftp_share.h"
#include "tests/support/tree_support.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>

namespace {

using namespace platform;

TEST(IsNetworkAddress, TheDesktopsNetworkProtocolsAndNothingElse)
{
    const struct {
        const char *text;
        bool network;
    } cases[] = {
        {"sftp://host/dir/", true}, {"SMB://nas/share", true}, {"dav://h/", true}, {"davs://h/x", true},
        {"ftp://h", true},          {"sftp://", false},        {"file:///tmp/", false}, {"http://h/", false},
        {"/home/sftp://x", false},  {"mtp://phone/", false},   {"sftpx://h/", false},   {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IsNetworkAddress(c.text), c.network) << c.text;
}

// Answers as the test says and keeps what was asked.
struct ScriptedQuestions : MountQuestions {
    std::optional<Login> AskLogin(const LoginRequest &request) override
    {
        logins.push_back(request);
        return login;
    }
    int AskChoice(const std::string &message, const std::vector<std::string> &) override
    {
        choices.push_back(message);
        return choice;
    }

    std::optional<Login> login;
    int choice = -1;
    std::vector<LoginRequest> logins;
    std::vector<std::string> choices;
};

// A port on 127.0.0.1 that accepts connections and then says nothing.
class SilentServer {
public:
    SilentServer() : fd_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (bind(fd_, reinterpret_cast<sockaddr *>(&address), size) == 0 && listen(fd_, 4) == 0 &&
            getsockname(fd_, reinterpret_cast<sockaddr *>(&address), &size) == 0)
            port_ = ntohs(address.sin_port);
    }
    ~SilentServer() { close(fd_); }
    int Port() const { return port_; }

private:
    int fd_;
    int port_ = 0;
};

using NetworkPlaces = SftpShare;

TEST_F(NetworkPlaces, AnAddressIsMountedAndOpenedAsADirectoryThatShowsTheSharesFiles)
{
    WriteFile(share + "on the server.txt", "hello");
    ScriptedQuestions questions;
    PlaceOutcome opened = OpenNetworkPlace(address, questions);
    ASSERT_EQ(opened.problem, PlaceProblem::None) << opened.message;
    EXPECT_TRUE(questions.logins.empty()) << "the agent's key logs in";
    EXPECT_EQ(ReadFile(opened.directory + "on the server.txt"), "hello");
    EXPECT_EQ(AddressOfPath(opened.directory, NetworkMounts()), address);

    PlaceOutcome again = OpenNetworkPlace(address, questions);
    EXPECT_EQ(again.problem, PlaceProblem::None) << "a place mounted already opens as it is";
    EXPECT_EQ(again.directory, opened.directory);

    std::vector<NetworkMount> mounts = NetworkMounts();
    ASSERT_EQ(mounts.size(), 1u);
    PlaceOutcome unmounted = UnmountPlace(mounts[0].localRoot, questions);
    EXPECT_EQ(unmounted.problem, PlaceProblem::None) << unmounted.message;
    EXPECT_TRUE(WaitFor([] { return NetworkMounts().empty(); }));
    EXPECT_FALSE(std::filesystem::exists(opened.directory + "on the server.txt"));
}

TEST_F(NetworkPlaces, FaultsEndWithTheirReasonAndNoDirectory)
{
    SilentServer silent;
    ASSERT_NE(silent.Port(), 0);
    const std::string host = "sftp://" + User() + "@127.0.0.1:";
    const struct {
        const char *what;
        std::string address;
        PlaceProblem problem;
    } cases[] = {
        {"a user without a key", "sftp://nobody-here@" + Server().substr(Server().find('@') + 1), PlaceProblem::Refused},
        {"no server at the port", host + std::to_string(silent.Port() == 1 ? 2 : 1) + "/", PlaceProblem::Refused},
        {"a server that says nothing", host + std::to_string(silent.Port()) + "/", PlaceProblem::NoAnswer},
        {"an unknown host", "sftp://" + User() + "@no-such-host.invalid/", PlaceProblem::Refused},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedQuestions questions;  // every question cancelled
        QElapsedTimer clock;
        clock.start();
        PlaceOutcome outcome = OpenNetworkPlace(c.address, questions, 3);
        EXPECT_LT(clock.elapsed(), 30000) << "nothing waits unbounded";
        if (outcome.problem == PlaceProblem::Cancelled) {
            EXPECT_FALSE(questions.logins.empty() && questions.choices.empty()) << "only a question is cancelled";
        } else {
            EXPECT_EQ(outcome.problem, c.problem) << outcome.message;
        }
        if (outcome.problem == PlaceProblem::Refused) {
            EXPECT_FALSE(outcome.message.empty());
        }
        EXPECT_TRUE(outcome.directory.empty());
    }
    EXPECT_TRUE(NetworkMounts().empty());
}

TEST_F(NetworkPlaces, AWrongPasswordIsAskedForAgainAndTheRightOneLogsIn)
{
    const char *password = std::getenv("ORVANTO_TEST_SFTP_PASSWORD");
    ASSERT_NE(password, nullptr);
    const std::string place = AddressOn("127.0.0.13");  // passwords only
    // Each case answers the questions in turn, then cancels.
    const struct {
        const char *what;
        std::vector<std::string> answers;
        PlaceProblem problem;
    } cases[] = {
        {"a wrong password, then none", {"not the password"}, PlaceProblem::Cancelled},
        {"a wrong password, then the right one", {"not the password", password}, PlaceProblem::None},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        struct Answers : ScriptedQuestions {
            std::vector<std::string> passwords;
            std::optional<Login> AskLogin(const LoginRequest &request) override
            {
                logins.push_back(request);
                if (logins.size() > passwords.size())
                    return std::nullopt;
                return Login{request.user, request.domain, passwords[logins.size() - 1], false, false};
            }
        } questions;
        questions.passwords = c.answers;
        QElapsedTimer clock;
        clock.start();
        PlaceOutcome outcome = OpenNetworkPlace(place, questions, 20);
        EXPECT_LT(clock.elapsed(), 60000);
        EXPECT_EQ(outcome.problem, c.problem) << outcome.message;
        EXPECT_EQ(questions.logins.size(), c.answers.size() + (c.problem == PlaceProblem::None ? 0 : 1))
            << "the wrong password is asked for again";
        EXPECT_EQ(outcome.directory.empty(), c.problem != PlaceProblem::None);
        for (const NetworkMount &mount : NetworkMounts()) {
            if (!outcome.directory.empty() && outcome.directory.starts_with(mount.localRoot)) {
                EXPECT_EQ(UnmountPlace(mount.localRoot, questions).problem, PlaceProblem::None);
            }
        }
    }
    EXPECT_TRUE(WaitFor([] { return NetworkMounts().empty(); }));
}

}  // namespace
