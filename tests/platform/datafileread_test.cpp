// Data files are read whole up to a bound, and anything but a regular file
// is refused at once, without waiting for a writer.
#include "platform/datafileread.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

QString Write(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
}

TEST(DataFileRead, ReadsRegularFilesToTheBoundAndRefusesEverythingElse)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fifo = dir.filePath("fifo");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString socketPath = dir.filePath("socket");
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketName = QFile::encodeName(socketPath);
    ASSERT_LT(std::size_t(socketName.size()), sizeof address.sun_path);
    std::copy(socketName.begin(), socketName.end(), address.sun_path);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    const QString link = dir.filePath("link");
    ASSERT_TRUE(QFile::link(Write(dir, "target", "through a link"), link));

    struct Case {
        QString path;
        qint64 bound;
        std::optional<QByteArray> read;
    };
    const Case cases[] = {
        {Write(dir, "whole", "glyph text\n"), 1024, QByteArray("glyph text\n")},
        {Write(dir, "long", QByteArray(5000, 'x')), 4096, QByteArray(4096, 'x')},
        {Write(dir, "empty", ""), 1024, QByteArray()},
        {link, 1024, QByteArray("through a link")},
        {dir.filePath("missing"), 1024, std::nullopt},
        {dir.path(), 1024, std::nullopt},
        {fifo, 1024, std::nullopt},
        {socketPath, 1024, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ReadDataFile(c.path, c.bound), c.read) << c.path.toStdString();
    close(listener);
}

}  // namespace
