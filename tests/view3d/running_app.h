#pragma once

#include "app/eventlog.h"
#include "app/forma.h"
#include "tests/support/app_fixture.h"

#include <QStringList>
#include <QTest>

// Starts the application and waits for its first frame: until the first
// buffer swap the scene window's buffers are not yet sized for drawing
// and reading back.
inline void StartDrawing()
{
    StartApplication();
    (void)QTest::qWaitFor([] { return Forma->framesDrawn > 0; }, 10000);
}

// The texts of the main window's log lines from line `from` on, without
// their time stamps.
inline QStringList LogTexts(int from = 0)
{
    QStringList texts;
    for (int row = from; row < Forma->logLines->rowCount(); ++row)
        texts << Forma->logLines->Line(row).section(QStringLiteral(" : "), 1);
    return texts;
}

inline int LogSize()
{
    return Forma->logLines->rowCount();
}
