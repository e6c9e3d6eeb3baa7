// The properties window on real objects: what it shows of a file, a link
// and a tree (counted on a helper, stoppable), names escaped, and the
// permissions it changes or, where the file system keeps none, refuses.
#include "fileops/propertieswindow.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/tree_support.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

platform::FileSystemTypeProbe FileSystem(const std::string &type)
{
    return [type](const std::string &) { return type; };
}

mode_t ModeOf(const std::string &path)
{
    struct stat status;
    return stat(path.c_str(), &status) == 0 ? status.st_mode & 0777 : 0;
}

std::string Shown(const PropertiesWindow &window, const char *field)
{
    return window.Field(field).text().toStdString();
}

TEST(PropertiesWindow, ShowsAFilesFiguresWithItsNameEscaped)
{
    ScratchDir dir;
    std::string file = WriteFile(dir.Path() + "two\nlines \xff.txt", "hello\n");
    chmod(file.c_str(), 0640);
    PropertiesWindow window({file}, nullptr, FileSystem("ext4"));
    EXPECT_EQ(window.Field("name").text().indexOf(QLatin1Char('\n')), -1);
    EXPECT_NE(Shown(window, "name").find("lines"), std::string::npos);
    EXPECT_NE(Shown(window, "type").find("text/plain"), std::string::npos);
    EXPECT_EQ(Shown(window, "location"), dir.Path());
    EXPECT_NE(Shown(window, "size").find("6"), std::string::npos);
    EXPECT_NE(Shown(window, "filesystem").find("ext4"), std::string::npos);
    EXPECT_NE(Shown(window, "owner").find("(" + std::to_string(getuid()) + ")"), std::string::npos);
    const bool expected[3][3] = {{true, true, false}, {true, false, false}, {false, false, false}};
    for (int who = 0; who < 3; ++who)
        for (int what = 0; what < 3; ++what) {
            EXPECT_EQ(window.PermissionBox(who, what).isChecked(), expected[who][what]) << who << what;
            EXPECT_TRUE(window.PermissionBox(who, what).isEnabled());
        }
    EXPECT_FALSE(window.ThroughTree().isEnabled());  // a file has no tree
    EXPECT_FALSE(window.StopButton().isVisible());
}

TEST(PropertiesWindow, ShowsALinksTarget)
{
    ScratchDir dir;
    std::string target = WriteFile(dir.Path() + "target", "x");
    symlink("target", (dir.Path() + "link").c_str());
    PropertiesWindow window({dir.Path() + "link"}, nullptr, FileSystem("ext4"));
    EXPECT_EQ(Shown(window, "target"), "target");
}

TEST(PropertiesWindow, CountsATreeOnAHelperUntilDoneOrStopped)
{
    ScratchDir dir;
    std::string top = dir.AddDir("top");
    WriteFile(top + "a", "1234");
    dir.AddDir("top/sub");
    WriteFile(top + "sub/b", "123456");
    {
        PropertiesWindow window({top}, nullptr, FileSystem("ext4"));
        // The count shows its end at the next look after the helper's end.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !window.Counting() && Shown(window, "size").find("počíta sa") == std::string::npos; }, 10000));
        // The directory itself and what lies below it.
        EXPECT_NE(Shown(window, "size").find("2 súborov, 2 adresárov"), std::string::npos) << Shown(window, "size");
        EXPECT_NE(Shown(window, "size").find("(10 bajtov)"), std::string::npos) << Shown(window, "size");
        EXPECT_FALSE(window.StopButton().isEnabled());
    }
    PropertiesWindow stopped({top, dir.Path()}, nullptr, FileSystem("ext4"));
    EXPECT_EQ(Shown(stopped, "name"), "2 objektov");
    stopped.StopCounting();
    EXPECT_FALSE(stopped.Counting());
    EXPECT_EQ(Shown(stopped, "size").find("počíta sa"), std::string::npos);
}

// Permissions set on a tree on request; on a file system that keeps none,
// refused with the reason and nothing changed.
TEST(PropertiesWindow, ChangesPermissionsOrSaysWhyNot)
{
    ScratchDir dir;
    std::string top = dir.AddDir("top");
    std::string file = WriteFile(top + "file", "x");
    {
        PropertiesWindow window({top}, nullptr, FileSystem("ext4"));
        window.PermissionBox(1, 1).setChecked(true);   // group write
        window.PermissionBox(2, 0).setChecked(false);  // others read
        window.PermissionBox(2, 2).setChecked(false);  // others search
        window.ThroughTree().setChecked(true);
        window.ApplyButton().click();
        EXPECT_EQ(ModeOf(top), 0770u);
        EXPECT_EQ(ModeOf(file), 0770u);
        EXPECT_EQ(window.findChild<QLabel *>("permissionReport")->text(), QStringLiteral("Práva sú nastavené."));
        window.StopCounting();
    }
    PropertiesWindow fat({file}, nullptr, FileSystem("vfat"));
    EXPECT_FALSE(fat.ApplyButton().isEnabled());
    EXPECT_FALSE(fat.PermissionBox(0, 0).isEnabled());
    EXPECT_EQ(fat.findChild<QLabel *>("permissionReport")->text(),
              QStringLiteral("Súborový systém vfat neuchováva práva súborov."));

    PropertiesWindow gone({file}, nullptr, FileSystem("ext4"));
    unlink(file.c_str());
    gone.ApplyButton().click();
    EXPECT_TRUE(gone.findChild<QLabel *>("permissionReport")->text().startsWith(QStringLiteral("Práva sa nepodarilo nastaviť:")));
}

}  // namespace
