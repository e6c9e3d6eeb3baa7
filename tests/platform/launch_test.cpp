#include "platform/launch.h"
#include "tests/support/reporting_script.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/tree_support.h"

#include <cerrno>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

std::string AddReportingScript(const ScratchDir &dir, const std::string &name, const std::string &marker)
{
    std::string path = dir.Path() + name;
    WriteReportingScript(path, marker);
    return path;
}

TEST(StartDetached, StartsTheProgramInTheWorkingDirectoryWithEveryArgumentWhole)
{
    ScratchDir dir;
    std::string marker = dir.Path() + "marker";
    std::string work = dir.AddDir("work dir");
    std::string script = AddReportingScript(dir, "-odd name;$(x)", marker);
    ASSERT_EQ(platform::StartDetached({script, "two words", "-x", "*"}, work), 0);
    EXPECT_EQ(ReadReport(marker),
              work.substr(0, work.size() - 1) + "\n" + script + "\ntwo words\n-x\n*\nend\n");
}

TEST(StartDetached, ReportsWhyAProgramCannotBeStarted)
{
    ScratchDir dir;
    EXPECT_EQ(platform::StartDetached({dir.Path() + "missing"}, dir.Path()), ENOENT);
    std::string plain = dir.AddFile("plain");
    EXPECT_EQ(platform::StartDetached({plain}, dir.Path()), EACCES);
    std::string script = AddReportingScript(dir, "script", dir.Path() + "marker");
    EXPECT_NE(platform::StartDetached({script}, dir.Path() + "no such dir/"), 0);
    EXPECT_EQ(platform::StartDetached({}, dir.Path()), EINVAL);
}

std::string FileBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A file is started itself only when its mode, its file system and its type
// by name and content all say it is a program; every other one goes to the
// opener. The file system is told by a stand-in probe.
TEST(StartsItself, OnlyProgramsAndScriptsWithAnExecuteBitWherePermissionsAreKept)
{
    const std::string elf = FileBytes("/bin/true");
    const std::string script = "#!/bin/sh\necho started\n";
    const std::string pdf = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n";
    struct Case {
        const char *what;
        std::string name, content;
        mode_t mode;
        std::string fileSystem;
        bool startsItself;
    } cases[] = {
        {"ELF program", "tool", elf, 0755, "ext4", true},
        {"ELF program on an unknown file system", "tool", elf, 0755, "", true},
        {"ELF program without an execute bit", "tool", elf, 0644, "ext4", false},
        {"script", "build", script, 0755, "ext4", true},
        {"script with its usual suffix, odd name", "-x; $(y) \xff.sh", script, 0700, "btrfs", true},
        {"script named as a picture", "photo.jpg", script, 0755, "ext4", false},
        {"document with an execute bit on FAT", "report.pdf", pdf, 0755, "vfat", false},
        {"script on exFAT, where every file has the bit", "build", script, 0755, "exfat", false},
        {"ELF program on NTFS through FUSE", "tool", elf, 0755, "fuseblk", false},
        {"text with an execute bit", "notes.txt", "just some words\n", 0755, "ext4", false},
        {"plain document", "report.pdf", pdf, 0644, "ext4", false},
    };
    for (const Case &c : cases) {
        ScratchDir dir;
        std::string path = dir.Path() + c.name;
        std::ofstream(path, std::ios::binary) << c.content;
        ASSERT_EQ(chmod(path.c_str(), c.mode), 0) << c.what;
        std::string askedAbout;
        auto probe = [&](const std::string &asked) {
            askedAbout = asked;
            return c.fileSystem;
        };
        EXPECT_EQ(platform::StartsItself(path, probe), c.startsItself) << c.what;
        if (c.mode & 0111) {
            EXPECT_EQ(askedAbout, path) << c.what;
        }
    }
}

// The execute bit must be one this user has: an owner's program is opened,
// not run, for anybody else.
TEST(StartsItself, OnlyWithAnExecuteBitOfThisUser)
{
    ScratchDir dir;
    const std::string elf = FileBytes("/bin/true");
    struct Case {
        const char *name;
        mode_t mode;
        const char *startsItself;
    } cases[] = {{"for everybody", 0755, "yes"}, {"for its owner only", 0700, "no"}};
    for (const Case &c : cases) {
        std::string path = dir.Path() + c.name;
        std::ofstream(path, std::ios::binary) << elf;
        ASSERT_EQ(chmod(path.c_str(), c.mode), 0);
        auto ext4 = [](const std::string &) { return std::string("ext4"); };
        EXPECT_EQ(RunUnprivileged([&] { return std::string(platform::StartsItself(path, ext4) ? "yes" : "no"); }),
                  c.startsItself)
            << c.name;
    }
}

TEST(StartsItself, NeverForWhatIsNoRegularFile)
{
    ScratchDir dir;
    std::string subdir = dir.AddDir("programs");
    chmod(subdir.c_str(), 0755);
    auto ext4 = [](const std::string &) { return std::string("ext4"); };
    EXPECT_FALSE(platform::StartsItself(subdir.substr(0, subdir.size() - 1), ext4));
    EXPECT_FALSE(platform::StartsItself(dir.Path() + "missing", ext4));
    EXPECT_FALSE(platform::StartsItself("/dev/null", ext4));
}

TEST(StartsItself, TheSystemProbeNamesTheFileSystemOfThePath)
{
    EXPECT_EQ(platform::FileSystemTypeOf("/proc/self/status"), "proc");
    ScratchDir dir;
    EXPECT_NE(platform::FileSystemTypeOf(dir.Path()), "");
    EXPECT_EQ(platform::FileSystemTypeOf(dir.Path() + "missing"), "");
    EXPECT_TRUE(platform::StartsItself("/bin/true"));
}

}  // namespace

namespace {

// Programs and desktop launchers are the files that ask before they open.
TEST(HowToOpen, ProgramsAndDesktopLaunchersAskDocumentsDoNot)
{
    const std::string launcher = "[Desktop Entry]\nType=Application\nName=x\nExec=true\n";
    struct Case {
        const char *what;
        std::string name, content;
        mode_t mode;
        platform::OpeningKind kind;
        std::string type;
    } cases[] = {
        {"script", "build", "#!/bin/sh\ntrue\n", 0755, platform::OpeningKind::Program, "application/x-shellscript"},
        {"launcher", "start.desktop", launcher, 0644, platform::OpeningKind::DesktopLauncher, "application/x-desktop"},
        {"launcher with an execute bit", "-odd \xff.desktop", launcher, 0755, platform::OpeningKind::DesktopLauncher,
         "application/x-desktop"},
        {"launcher text named as notes", "notes.txt", launcher, 0644, platform::OpeningKind::Document, "text/plain"},
        {"document", "report.pdf", "%PDF-1.4\n", 0644, platform::OpeningKind::Document, "application/pdf"},
    };
    auto ext4 = [](const std::string &) { return std::string("ext4"); };
    for (const Case &c : cases) {
        ScratchDir dir;
        std::string path = dir.Path() + c.name;
        std::ofstream(path, std::ios::binary) << c.content;
        ASSERT_EQ(chmod(path.c_str(), c.mode), 0) << c.what;
        EXPECT_EQ(platform::HowToOpen(path, ext4), c.kind) << c.what;
        EXPECT_EQ(platform::MimeTypeOf(path), c.type) << c.what;
    }
    ScratchDir dir;
    std::string directory = dir.AddDir("folder.desktop");
    EXPECT_EQ(platform::HowToOpen(directory.substr(0, directory.size() - 1), ext4), platform::OpeningKind::Document);
}

}  // namespace
