#include "tests/support/window_manager.h"

#include <QStandardPaths>
#include <QTest>

WindowManager::WindowManager()
{
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (openbox.isEmpty())
        return;
    // It reports a missing menu file and the like; nothing a test needs.
    process_.setStandardErrorFile(QProcess::nullDevice());
    process_.start(openbox, {QStringLiteral("--sm-disable")});
    if (process_.waitForStarted())
        QTest::qWait(1000);  // until it has taken the screen over
}

WindowManager::~WindowManager()
{
    if (!Running())
        return;
    process_.terminate();
    if (!process_.waitForFinished(5000))
        process_.kill();
}
