// The desktop's thumbnailer service for real: Debian's tumbler, started on
// demand by a session bus of the test's own, writing into a scratch cache
// that this program then reads back; and the same requests where no
// thumbnailer runs.
#include "platform/previewmaker.h"
#include "platform/thumbnailerclient.h"
#include "platform/filelist.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/private_bus.h"
#include "tests/support/tree_support.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char InstalledService[] = "/usr/share/dbus-1/services/org.xfce.Tumbler.Thumbnailer1.service";

std::string WrittenPdf(const std::string &path)
{
    QPdfWriter pdf(QString::fromStdString(path));
    QPainter painter(&pdf);
    painter.fillRect(QRect(0, 0, pdf.width(), pdf.height()), Qt::red);
    return path;
}

platform::ThumbnailSubject SubjectOf(const std::string &path)
{
    struct stat st {};
    stat(path.c_str(), &st);
    return {platform::FileUri(path), int64_t(st.st_mtim.tv_sec), int64_t(st.st_size), "", st.st_mtim.tv_nsec};
}

// A bus whose thumbnailer is tumbler (when withTumbler), which the bus
// starts with XDG_CACHE_HOME set to the scratch folder's cache.
struct ThumbnailerBus : ::testing::Test {
    ScratchDir dir;
    std::string services = dir.AddDir("services");
    std::string cacheHome = dir.AddDir("cache");
    std::string files = dir.AddDir("files");
    std::unique_ptr<PrivateBus> bus;
    QByteArray oldCacheHome = qgetenv("XDG_CACHE_HOME");

    void Start(bool withTumbler)
    {
        if (withTumbler) {
            ASSERT_TRUE(QFile::exists(InstalledService)) << "tumbler is missing; scripts/setup.sh installs it";
            WriteFile(services + "thumbnailer.service", ReadFile(InstalledService));
        } else {
            unlink((services + "thumbnailer.service").c_str());
        }
        qputenv("XDG_CACHE_HOME", QByteArray::fromStdString(cacheHome.substr(0, cacheHome.size() - 1)));
        bus = std::make_unique<PrivateBus>(services);
        ASSERT_FALSE(bus->Address().empty());
    }
    QDBusConnection Connection()
    {
        return QDBusConnection::connectToBus(QString::fromStdString(bus->Address()), "thumbnailer-test");
    }
    ~ThumbnailerBus() override
    {
        QDBusConnection::disconnectFromBus("thumbnailer-test");
        oldCacheHome.isNull() ? qunsetenv("XDG_CACHE_HOME") : qputenv("XDG_CACHE_HOME", oldCacheHome);
    }
};

TEST_F(ThumbnailerBus, TumblerMakesAPdfsThumbnailIntoTheSharedCache)
{
    Start(true);
    platform::ThumbnailerClient client(Connection());
    QSignalSpy known(&client, &platform::ThumbnailerClient::supportedKnown);
    client.AskSupported();
    ASSERT_TRUE(known.wait(20000));
    ASSERT_TRUE(client.Supports("application/pdf"));
    EXPECT_FALSE(client.Supports("inode/directory"));

    const std::string pdf = WrittenPdf(files + "paper.pdf");
    const std::string missing = files + "gone.pdf";
    QSignalSpy ready(&client, &platform::ThumbnailerClient::ready);
    QSignalSpy failed(&client, &platform::ThumbnailerClient::failed);
    client.Request(platform::FileUri(pdf), "application/pdf", platform::ThumbnailFlavor::Normal);
    client.Request(platform::FileUri(missing), "application/pdf", platform::ThumbnailFlavor::Normal);
    client.Request(platform::FileUri(pdf), "application/pdf", platform::ThumbnailFlavor::Normal);  // once only
    ASSERT_TRUE(QTest::qWaitFor([&] { return ready.size() + failed.size() >= 2; }, 30000));
    QTest::qWait(200);
    ASSERT_EQ(ready.size(), 1);
    EXPECT_EQ(ready[0][0].toString().toStdString(), platform::FileUri(pdf));
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed[0][0].toString().toStdString(), platform::FileUri(missing));

    // What tumbler wrote is valid for this program too.
    const platform::ThumbnailCache cache(cacheHome + "thumbnails");
    const std::optional<QImage> thumbnail = cache.Find(SubjectOf(pdf), platform::ThumbnailFlavor::Normal);
    ASSERT_TRUE(thumbnail);
    EXPECT_LE(std::max(thumbnail->width(), thumbnail->height()), 128);
    const QColor middle = thumbnail->pixelColor(thumbnail->width() / 2, thumbnail->height() / 2);
    EXPECT_GT(middle.red(), 200);
    EXPECT_LT(middle.blue(), 60);
}

// A thumbnailer that answers every request by telling it finished before
// it replies, and makes nothing: the order a busy service may show.
class HastyThumbnailer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.thumbnails.Thumbnailer1")

public:
    using QObject::QObject;

public slots:
    uint Queue(const QStringList &, const QStringList &, const QString &, const QString &, uint)
    {
        emit Finished(++handle_);
        return handle_;
    }
    QStringList GetSupported(QStringList &types)
    {
        types = {"application/pdf"};
        return {"file"};
    }

signals:
    void Finished(uint handle);

private:
    uint handle_ = 40;
};

TEST_F(ThumbnailerBus, ARequestFinishedBeforeItsHandleCameIsAnsweredAsFailed)
{
    Start(false);
    QDBusConnection service = QDBusConnection::connectToBus(QString::fromStdString(bus->Address()), "hasty");
    HastyThumbnailer hasty;
    ASSERT_TRUE(service.registerObject("/org/freedesktop/thumbnails/Thumbnailer1", &hasty,
                                       QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
    ASSERT_TRUE(service.registerService("org.freedesktop.thumbnails.Thumbnailer1"));
    platform::ThumbnailerClient client(Connection());
    QSignalSpy known(&client, &platform::ThumbnailerClient::supportedKnown);
    client.AskSupported();
    ASSERT_TRUE(known.wait(10000));
    EXPECT_TRUE(client.Supports("application/pdf"));
    QSignalSpy ready(&client, &platform::ThumbnailerClient::ready);
    QSignalSpy failed(&client, &platform::ThumbnailerClient::failed);
    client.Request("file:///a.pdf", "application/pdf", platform::ThumbnailFlavor::Normal);
    client.Request("file:///b.pdf", "application/pdf", platform::ThumbnailFlavor::Large);
    ASSERT_TRUE(QTest::qWaitFor([&] { return failed.size() == 2; }, 10000));
    QTest::qWait(100);
    EXPECT_EQ(failed.size(), 2);
    EXPECT_EQ(ready.size(), 0);
    QDBusConnection::disconnectFromBus("hasty");
}

struct Answers {
    std::map<std::string, bool> made;  // by path: a thumbnail (true) or the type icon
    int count = 0;
};

void Collect(platform::PreviewMaker &maker, Answers &answers)
{
    QObject::connect(&maker, &platform::PreviewMaker::previewMade, [&](const QString &path, const QImage &picture) {
        answers.made[path.toStdString()] = !picture.isNull();
        ++answers.count;
    });
    QObject::connect(&maker, &platform::PreviewMaker::previewMissing, [&](const QString &path) {
        answers.made[path.toStdString()] = false;
        ++answers.count;
    });
}

TEST_F(ThumbnailerBus, PreviewsComeFromQtsReadersOrTheThumbnailerOrNotAtAll)
{
    for (bool withTumbler : {true, false}) {
        SCOPED_TRACE(withTumbler ? "with tumbler" : "without a thumbnailer");
        Start(withTumbler);
        platform::ThumbnailerClient client(Connection());
        client.AskSupported();
        platform::PreviewMaker maker(platform::ThumbnailCache(cacheHome + "thumbnails"), 2, &client);
        Answers answers;
        Collect(maker, answers);
        QImage picture(300, 300, QImage::Format_RGB32);
        picture.fill(Qt::green);
        const std::string photo = files + "photo.png";
        picture.save(QString::fromStdString(photo));
        const std::string pdf = WrittenPdf(files + "paper.pdf");
        const std::string text = WriteFile(files + "notes.txt", "plain words\n");
        for (const std::string &path : {photo, pdf, text})
            maker.Request(path, 1.0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return answers.count >= 3; }, 30000)) << answers.count;
        QTest::qWait(100);
        EXPECT_EQ(answers.count, 3);
        EXPECT_EQ(answers.made, (std::map<std::string, bool>{{photo, true}, {pdf, withTumbler}, {text, false}}));
        QDBusConnection::disconnectFromBus("thumbnailer-test");
        bus.reset();
        RemoveTree(cacheHome + "thumbnails");
    }
}

}  // namespace

#include "thumbnailerclient_test.moc"
