#include "platform/launch.h"

#include <QFile>
#include <QMimeDatabase>
#include <cerrno>
#include <fcntl.h>
#include <set>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace platform {

namespace {

// What the program is started with, prepared before the fork so that the
// intermediate child only spawns.
class SpawnSetup {
public:
    explicit SpawnSetup(const std::string &workingDir)
    {
        if ((error_ = posix_spawn_file_actions_init(&actions_)) != 0)
            return;
        actionsMade_ = true;
        if ((error_ = posix_spawn_file_actions_addchdir_np(&actions_, workingDir.c_str())) != 0)
            return;
        if ((error_ = posix_spawnattr_init(&attributes_)) != 0)
            return;
        attributesMade_ = true;
        error_ = posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSID);
    }
    ~SpawnSetup()
    {
        if (attributesMade_)
            posix_spawnattr_destroy(&attributes_);
        if (actionsMade_)
            posix_spawn_file_actions_destroy(&actions_);
    }
    SpawnSetup(const SpawnSetup &) = delete;
    SpawnSetup &operator=(const SpawnSetup &) = delete;

    int Error() const { return error_; }
    int Spawn(char *const *argv) const
    {
        pid_t pid;
        return posix_spawnp(&pid, argv[0], &actions_, &attributes_, argv, environ);
    }

private:
    posix_spawn_file_actions_t actions_;
    posix_spawnattr_t attributes_;
    bool actionsMade_ = false, attributesMade_ = false;
    int error_ = 0;
};

// How much of a file the MIME database is shown to judge its content by.
constexpr size_t ContentSampleSize = 16384;

// The first bytes of the file at path; none when it cannot be read.
QByteArray ContentSample(const std::string &path)
{
    QByteArray sample;
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return sample;
    sample.resize(ContentSampleSize);
    ssize_t got;
    do
        got = read(fd, sample.data(), ContentSampleSize);
    while (got < 0 && errno == EINTR);
    close(fd);
    sample.resize(got > 0 ? got : 0);
    return sample;
}

QMimeType TypeOf(const std::string &path)
{
    size_t slash = path.rfind('/');
    QString name = QFile::decodeName(QByteArray::fromStdString(path.substr(slash == std::string::npos ? 0 : slash + 1)));
    return QMimeDatabase().mimeTypeForFileNameAndData(name, ContentSample(path));
}

// ELF programs and the scripts the database knows (shell, Python, Perl...)
// all derive from application/x-executable; libraries and documents do not.
bool IsProgramType(const std::string &path)
{
    return TypeOf(path).inherits(QStringLiteral("application/x-executable"));
}

bool IsRegularFile(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsExecutableRegularFile(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH))
        && access(path.c_str(), X_OK) == 0;
}

// Reads the intermediate child's report: 0 or the errno of the spawn.
int ReadReport(int fd)
{
    int result = 0;
    ssize_t got;
    do
        got = read(fd, &result, sizeof result);
    while (got < 0 && errno == EINTR);
    return got == ssize_t(sizeof result) ? result : ECHILD;
}

}  // namespace

// The program is spawned by an intermediate child that exits at once, so
// the program has no parent waiting for it and is adopted by init.
int StartDetached(const std::vector<std::string> &argv, const std::string &workingDir)
{
    if (argv.empty())
        return EINVAL;
    std::vector<char *> args;
    for (const std::string &arg : argv)
        args.push_back(const_cast<char *>(arg.c_str()));
    args.push_back(nullptr);
    SpawnSetup setup(workingDir);
    if (setup.Error() != 0)
        return setup.Error();

    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0)
        return errno;
    pid_t child = fork();
    if (child == 0) {
        int result = setup.Spawn(args.data());
        ssize_t written = write(report[1], &result, sizeof result);
        _exit(written == ssize_t(sizeof result) ? 0 : 1);
    }
    int result = child < 0 ? errno : 0;
    close(report[1]);
    if (child > 0) {
        result = ReadReport(report[0]);
        while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    close(report[0]);
    return result;
}

bool KeepsPermissions(const std::string &fileSystemType)
{
    static const std::set<std::string> oneModeForAll = {"msdos", "vfat", "exfat", "ntfs",  "ntfs3",
                                                        "fuseblk", "cifs", "smb3", "smbfs"};
    return !oneModeForAll.contains(fileSystemType);
}

bool StartsItself(const std::string &path, const FileSystemTypeProbe &fileSystemTypeOf)
{
    return IsExecutableRegularFile(path) && KeepsPermissions(fileSystemTypeOf(path)) && IsProgramType(path);
}

std::string MimeTypeOf(const std::string &path) { return TypeOf(path).name().toStdString(); }

OpeningKind HowToOpen(const std::string &path, const FileSystemTypeProbe &fileSystemTypeOf)
{
    if (StartsItself(path, fileSystemTypeOf))
        return OpeningKind::Program;
    if (IsRegularFile(path) && TypeOf(path).inherits(QStringLiteral("application/x-desktop")))
        return OpeningKind::DesktopLauncher;
    return OpeningKind::Document;
}

}  // namespace platform
