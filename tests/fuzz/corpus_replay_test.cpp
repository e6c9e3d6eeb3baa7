// Replays a fuzz target's corpus as an ordinary test: every file of the
// corpus directory goes through the target once. A target stops the
// program on an input that breaks what it checks, so the test fails there.
#include "../support/leak_check.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

TEST(FuzzCorpus, EveryInputPassesTheTargetsChecks)
{
    const QDir corpus(QStringLiteral(ORVANTO_FUZZ_CORPUS));
    const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(names.isEmpty()) << "no inputs in " << ORVANTO_FUZZ_CORPUS;
    for (const QString &name : names) {
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray input = file.readAll();
        std::fprintf(stderr, "%s\n", qPrintable(name));  // the input a crash stopped at
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(input.constData()), size_t(input.size()));
    }
}

}  // namespace

// The targets that need fonts or pictures find this application object.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    CheckLeaksBeforeExit();
    return result;
}
