// The clipboard's file formats, and the clipboard shared with another X
// client (xclip) in both directions.
#include "platform/filelist.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QTest>
#include <climits>
#include <gtest/gtest.h>

namespace {

using platform::FileList;

std::string Bytes(const QByteArray &data)
{
    return std::string(data.constData(), size_t(data.size()));
}

TEST(FileList, FormatsOfTheDesktopCarryAnyNameBothWays)
{
    const std::vector<std::string> paths = {"/tmp/a b", "/tmp/new\nline", "/tmp/bad\xff", "/tmp/100%#?", "/tmp/žltý"};
    for (bool cut : {false, true}) {
        QMimeData mime;
        platform::EncodeFileList(paths, cut, mime);
        EXPECT_EQ(Bytes(mime.data("text/uri-list")),
                  "file:///tmp/a%20b\r\nfile:///tmp/new%0Aline\r\nfile:///tmp/bad%FF\r\n"
                  "file:///tmp/100%25%23%3F\r\nfile:///tmp/%C5%BElt%C3%BD\r\n");
        EXPECT_EQ(Bytes(mime.data("x-special/gnome-copied-files")),
                  std::string(cut ? "cut" : "copy") +
                      "\nfile:///tmp/a%20b\nfile:///tmp/new%0Aline\nfile:///tmp/bad%FF"
                      "\nfile:///tmp/100%25%23%3F\nfile:///tmp/%C5%BElt%C3%BD");
        EXPECT_EQ(Bytes(mime.data("application/x-kde-cutselection")), cut ? "1" : "0");
        EXPECT_TRUE(mime.text().startsWith("/tmp/a b\n/tmp/new\nline\n"));
        FileList back = platform::DecodeFileList(mime, "here");
        EXPECT_EQ(back.paths, paths);
        EXPECT_EQ(back.cut, cut);
        EXPECT_TRUE(back.refused.empty());
    }
}

TEST(FileList, OnlyFileUrisOfThisMachineNameObjects)
{
    const struct {
        const char *uri;
        std::optional<std::string> path;
    } cases[] = {
        {"file:///home/ann/a", "/home/ann/a"},
        {"file://localhost/home/ann/a", "/home/ann/a"},
        {"file://Desk.Example/home/ann/a", "/home/ann/a"},  // this machine, any letter case
        {"FILE:///x", "/x"},
        {"file:/single/slash", "/single/slash"},
        {"file:///dir/", "/dir"},
        {"file:///a%20b%FF", "/a b\xff"},
        {"file://server/share/a", std::nullopt},
        {"smb://server/share/a", std::nullopt},
        {"https://example.org/a", std::nullopt},
        {"/plain/path", std::nullopt},
        {"file:///", std::nullopt},
        {"file:///a/..", std::nullopt},
        {"file:///a/.", std::nullopt},
        {"file:///nul%00byte", std::nullopt},
        {"file:///bad%zz", std::nullopt},
        {"file:///a?query", std::nullopt},
        {"file:///dir/a%2Fb", std::nullopt},  // one name "a/b", which no name can be
        {"file:///dir%2f..%2Fetc", std::nullopt},
        {"file:///a#fragment", std::nullopt},
        {"file://", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(platform::LocalPathOfUri(c.uri, "desk.example"), c.path) << c.uri;

    // The longest path the system takes, escaped byte by byte, and longer.
    const std::string longest = "/" + std::string(PATH_MAX - 2, 'x');
    EXPECT_EQ(platform::LocalPathOfUri(platform::FileUri(longest), "desk.example"), longest);
    std::string escaped = "file:///";
    for (size_t i = 1; i < longest.size(); ++i)
        escaped += "%78";
    EXPECT_EQ(platform::LocalPathOfUri(escaped, "desk.example"), longest);
    for (const std::string &tooLong : {platform::FileUri(longest + "x"), escaped + "%78",
                                       "file:///" + std::string(1 << 20, 'x')})
        EXPECT_EQ(platform::LocalPathOfUri(tooLong, "desk.example"), std::nullopt) << tooLong.size();
}

TEST(FileList, UriListsOfOtherProgramsWithKdesCutMarkOrPlainText)
{
    QMimeData kde;
    kde.setData("text/uri-list", "# a comment\r\nfile:///a\r\n\r\nhttp://x/y\r\nfile:///b\n");
    kde.setData("application/x-kde-cutselection", "1");
    FileList list = platform::DecodeFileList(kde, "here");
    EXPECT_EQ(list.paths, (std::vector<std::string>{"/a", "/b"}));
    EXPECT_EQ(list.refused, std::vector<std::string>{"http://x/y"});
    EXPECT_TRUE(list.cut);

    QMimeData uris;
    uris.setData("text/uri-list", "file:///a\n");
    EXPECT_FALSE(platform::DecodeFileList(uris, "here").cut);

    QMimeData text;
    text.setText("/home/ann/a");
    list = platform::DecodeFileList(text, "here");
    EXPECT_TRUE(list.paths.empty());
    EXPECT_EQ(list.refused, std::vector<std::string>{"/home/ann/a"});

    QMimeData nothing;
    list = platform::DecodeFileList(nothing, "here");
    EXPECT_TRUE(list.paths.empty() && list.refused.empty());
}

TEST(FileList, AGnomeListWithoutCopyOrCutIsRefusedWhole)
{
    for (const char *payload : {"delete\nfile:///a\nfile:///b", "file:///a\nfile:///b", "Copy\nfile:///a"}) {
        QMimeData gnome;
        gnome.setData("x-special/gnome-copied-files", payload);
        gnome.setData("text/uri-list", "file:///a\r\n");
        const FileList list = platform::DecodeFileList(gnome, "here");
        EXPECT_TRUE(list.paths.empty()) << payload;
        EXPECT_FALSE(list.cut) << payload;
        EXPECT_FALSE(list.refused.empty()) << payload;
    }
}

bool OnX11()
{
    return QGuiApplication::platformName() == "xcb";
}

// What xclip reads from the clipboard in the given format, while this
// program's event loop serves it.
std::string ReadWithXclip(const char *format)
{
    QProcess xclip;
    xclip.start("xclip", {"-o", "-selection", "clipboard", "-t", format});
    EXPECT_TRUE(xclip.waitForStarted(5000)) << "xclip is needed";
    EXPECT_TRUE(QTest::qWaitFor([&] { return xclip.state() == QProcess::NotRunning; }, 10000)) << format;
    return Bytes(xclip.readAllStandardOutput());
}

TEST(SharedClipboard, AnotherProgramReadsWhatWasCopied)
{
    if (!OnX11())
        GTEST_SKIP() << "the shared clipboard needs an X display";
    auto *mime = new QMimeData;
    platform::EncodeFileList({"/tmp/one", "/tmp/a b\xff"}, true, *mime);
    QGuiApplication::clipboard()->setMimeData(mime);
    EXPECT_EQ(ReadWithXclip("text/uri-list"), "file:///tmp/one\r\nfile:///tmp/a%20b%FF\r\n");
    EXPECT_EQ(ReadWithXclip("x-special/gnome-copied-files"), "cut\nfile:///tmp/one\nfile:///tmp/a%20b%FF");
    EXPECT_EQ(ReadWithXclip("application/x-kde-cutselection"), "1");
    EXPECT_EQ(ReadWithXclip("UTF8_STRING"), "/tmp/one\n/tmp/a b\xef\xbf\xbd");
    QGuiApplication::clipboard()->clear();
}

TEST(SharedClipboard, WhatAnotherProgramCopiedIsRead)
{
    if (!OnX11())
        GTEST_SKIP() << "the shared clipboard needs an X display";
    const struct {
        const char *format, *content;
        bool cut;
    } cases[] = {
        {"x-special/gnome-copied-files", "cut\nfile:///tmp/x%20y\nfile:///tmp/z", true},
        {"text/uri-list", "file:///tmp/x%20y\r\nfile:///tmp/z\r\n", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.format);
        // In the foreground, so that it serves until it is stopped.
        QProcess xclip;
        xclip.start("xclip", {"-i", "-quiet", "-selection", "clipboard", "-t", c.format});
        ASSERT_TRUE(xclip.waitForStarted(5000)) << "xclip is needed";
        xclip.write(c.content);
        xclip.closeWriteChannel();
        FileList list;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                list = platform::DecodeFileList(*QGuiApplication::clipboard()->mimeData(), "here");
                return list.paths.size() == 2;
            },
            10000));
        EXPECT_EQ(list.paths, (std::vector<std::string>{"/tmp/x y", "/tmp/z"}));
        EXPECT_EQ(list.cut, c.cut);
        xclip.kill();
        xclip.waitForFinished(5000);
    }
}

}  // namespace
