// File types by name and content, and their icons from an icon theme: a
// theme of the test's own, drawn here, so no icon of the machine is seen.
#include "platform/filetypes.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/icon_theme.h"
#include "tests/support/tree_support.h"

#include <QImage>
#include <chrono>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

struct IconThemes : ::testing::Test {
    ScratchDir dir;
    QStringList oldPaths = QIcon::themeSearchPaths();
    QString oldTheme = QIcon::themeName(), oldFallback = QIcon::fallbackThemeName();

    void SetUp() override
    {
        DrawIconTheme(dir.Path(), "Desk", {"image-png", "text-x-generic"}, Qt::magenta);
        DrawIconTheme(dir.Path(), "Spare", {"image-x-generic", "audio-x-generic"}, Qt::cyan);
        QIcon::setThemeSearchPaths({QString::fromStdString(dir.Path())});
    }
    void TearDown() override
    {
        QIcon::setThemeSearchPaths(oldPaths);
        QIcon::setThemeName(oldTheme);
        QIcon::setFallbackThemeName(oldFallback);
    }
};

TEST_F(IconThemes, ATypeShowsItsOwnIconElseItsGenericOneElseNone)
{
    QIcon::setThemeName("Desk");
    QIcon::setFallbackThemeName("Spare");
    const struct {
        const char *mime, *icon;
    } cases[] = {
        {"image/png", "image-png"},         // its own, from the desktop's theme
        {"text/x-csrc", "text-x-generic"},  // the generic one
        {"image/jpeg", "image-x-generic"},  // the generic one, from the theme behind
        {"audio/mpeg", "audio-x-generic"},
        {"application/x-sharedlib", ""},  // neither
        {"no/such-type", ""},
    };
    for (const auto &c : cases) {
        const QIcon icon = platform::TypeIcon(c.mime);
        EXPECT_EQ(icon.name().toStdString(), c.icon) << c.mime;
        EXPECT_EQ(icon.isNull(), c.icon[0] == 0) << c.mime;
    }
}

TEST_F(IconThemes, TheFallbackStandsInForAMissingThemeOrBehindTheDesktopsOne)
{
    const struct {
        const char *desktop, *theme, *fallback;
    } cases[] = {
        {"", "Spare", nullptr},
        {"hicolor", "Spare", nullptr},
        {"Desk", "Desk", "Spare"},
    };
    for (const auto &c : cases) {
        QIcon::setThemeName(c.desktop);
        QIcon::setFallbackThemeName("hicolor");
        platform::UseFallbackIconTheme("Spare");
        EXPECT_EQ(QIcon::themeName().toStdString(), c.theme) << c.desktop;
        if (c.fallback) {
            EXPECT_EQ(QIcon::fallbackThemeName().toStdString(), c.fallback) << c.desktop;
        }
        EXPECT_FALSE(platform::TypeIcon("image/jpeg").isNull()) << c.desktop;
    }
}

TEST(FileTypes, ContentDecidesWhereItCanBeReadAndNothingWaits)
{
    ScratchDir dir;
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const std::string unnamed = dir.Path() + "picture";
    picture.save(QString::fromStdString(unnamed), "png");
    const std::string fifo = dir.Path() + "photo.png";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        std::string path, byName, byContent;
    } cases[] = {
        {unnamed, "application/octet-stream", "image/png"},
        {fifo, "image/png", "image/png"},  // a FIFO is never read
        {WriteFile(dir.Path() + "script.sh", "#!/bin/sh\necho\n"), "application/x-shellscript",
         "application/x-shellscript"},
        {dir.Path() + "gone.pdf", "application/pdf", "application/pdf"},
    };
    for (const auto &c : cases) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(platform::MimeTypeByName(c.path), c.byName) << c.path;
        EXPECT_EQ(platform::MimeTypeOfFile(c.path), c.byContent) << c.path;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10)) << c.path << " hung";
    }
}

}  // namespace
