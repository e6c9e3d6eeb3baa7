#include "platform/launch.h"
#include "tests/support/app_fixture.h"
#include "tests/support/reporting_script.h"

#include <cerrno>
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
