#include "platform/launch.h"
#include "tests/support/app_fixture.h"

#include <QTest>
#include <cerrno>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

namespace {

std::string ReadWhenWritten(const std::string &path)
{
    std::string text;
    QTest::qWaitFor(
        [&] {
            std::ifstream in(path);
            std::stringstream s;
            s << in.rdbuf();
            text = s.str();
            return text.find("end\n") != std::string::npos;
        },
        5000);
    return text;
}

// A script that writes its working directory and its arguments, one a
// line, to the file marker.
std::string AddReportingScript(const ScratchDir &dir, const std::string &name, const std::string &marker)
{
    std::string path = dir.AddFile(name);
    std::ofstream(path) << "#!/bin/sh\n{ pwd; for a in \"$0\" \"$@\"; do printf '%s\\n' \"$a\"; done; echo end; } > '"
                        << marker << "'\n";
    chmod(path.c_str(), 0755);
    return path;
}

TEST(StartDetached, StartsTheProgramInTheWorkingDirectoryWithEveryArgumentWhole)
{
    ScratchDir dir;
    std::string marker = dir.Path() + "marker";
    std::string work = dir.AddDir("work dir");
    std::string script = AddReportingScript(dir, "-odd name;$(x)", marker);
    ASSERT_EQ(platform::StartDetached({script, "two words", "-x", "*"}, work), 0);
    EXPECT_EQ(ReadWhenWritten(marker),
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

TEST(IsExecutableFile, OnlyRegularFilesWithAnExecuteBit)
{
    ScratchDir dir;
    std::string plain = dir.AddFile("plain");
    std::string program = dir.AddFile("program");
    chmod(program.c_str(), 0700);
    std::string subdir = dir.AddDir("subdir");
    EXPECT_FALSE(platform::IsExecutableFile(plain));
    EXPECT_TRUE(platform::IsExecutableFile(program));
    EXPECT_FALSE(platform::IsExecutableFile(subdir.substr(0, subdir.size() - 1)));
    EXPECT_FALSE(platform::IsExecutableFile(dir.Path() + "missing"));
}

}  // namespace
