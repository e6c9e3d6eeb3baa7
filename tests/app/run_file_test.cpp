// Starting files from the 3D view: programs directly, anything else by the
// desktop's opener, names whole and never through a shell.
#include "app/forma.h"
#include "panel/fmmanazer.h"
#include "tests/support/app_fixture.h"
#include "tests/support/reporting_script.h"
#include "tests/support/scene_driver.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// Replaces PATH for one test, so that the opener found is ours.
class PathOverride {
public:
    explicit PathOverride(const std::string &path) : saved_(std::getenv("PATH") ? std::getenv("PATH") : "")
    {
        setenv("PATH", path.c_str(), 1);
    }
    ~PathOverride() { setenv("PATH", saved_.c_str(), 1); }

private:
    std::string saved_;
};

struct RunFile : ::testing::Test {
    void SetUp() override
    {
        StartFreshApplication();
        bin = tools.AddDir("bin");
        bin.pop_back();  // as PATH names it
        marker = tools.Path() + "marker";
    }
    void TearDown() override { StopApplication(); }

    void AddReporter(const std::string &path) { WriteReportingScript(path, marker); }
    std::string Report() { return ReadReport(marker); }

    void ActOn(const std::string &name)
    {
        OpenInCurrentView(dir.Path());
        Nav().SelectEntry(IndexOfName(name));
        ASSERT_EQ(CurrentName(), name);
        TypeKey(Qt::Key_Return);
    }

    std::string WorkingDirectory() const { return dir.Path().substr(0, dir.Path().size() - 1); }

    ScratchDir dir, tools;
    std::string bin, marker;
};

TEST_F(RunFile, ProgramIsStartedItselfInItsDirectoryAndLogged)
{
    const std::string name = "-run me; echo $(oops).sh";
    AddReporter(dir.Path() + name);
    int logFrom = LogLineCount();
    ActOn(name);
    EXPECT_EQ(Report(), WorkingDirectory() + "\n" + dir.Path() + name + "\nend\n");
    QStringList lines = LogTexts(logFrom);
    EXPECT_TRUE(lines.contains(QStringLiteral("Vstup do adresára...")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Spustený súbor: ") + QString::fromStdString(dir.Path() + name)));
    EXPECT_EQ(MainWindow().cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(Nav().Depth(), int(std::count(dir.Path().begin(), dir.Path().end(), '/')));
}

TEST_F(RunFile, DocumentGoesToTheOpenerAsOneArgument)
{
    AddReporter(bin + "/xdg-open");
    PathOverride path(bin);
    const std::string name = "notes with\nnewline \xff.txt";
    dir.AddFile(name);
    ActOn(name);
    EXPECT_EQ(Report(), WorkingDirectory() + "\n" + bin + "/xdg-open\n" + dir.Path() + name + "\nend\n");
}

TEST_F(RunFile, FailedStartIsLoggedAndTheProgramGoesOn)
{
    PathOverride path(bin);  // no opener there
    dir.AddFile("document.txt");
    int logFrom = LogLineCount();
    ActOn("document.txt");
    EXPECT_TRUE(LogTexts(logFrom).contains(QStringLiteral("Nepodarilo sa spustiť súbor: ")
                                           + QString::fromStdString(dir.Path() + "document.txt")));
    EXPECT_EQ(CurrentName(), "document.txt");
    TypeKey(Qt::Key_Backspace);
    EXPECT_EQ(Nav().Drives().path[0], "/tmp/");
}

}  // namespace
