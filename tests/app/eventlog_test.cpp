#include "app/eventlog.h"

#include <gtest/gtest.h>

namespace {

TEST(EventLog, LineFormatHasPlainFieldsAndHundredths)
{
    struct Case {
        QTime time;
        const char *text;
        const char *line;
    } cases[] = {
        {QTime(0, 0, 0, 5), "A", "0:0:0.0 : A"},
        {QTime(23, 59, 59, 999), "B", "23:59:59.99 : B"},
        {QTime(9, 5, 3, 70), "Vstup do adresára...", "9:5:3.7 : Vstup do adresára..."},
        {QTime(12, 30, 7, 120), "", "12:30:7.12 : "},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LogLine(c.time, QString::fromUtf8(c.text)), QString::fromUtf8(c.line));
}

TEST(EventLog, ModelKeepsEveryLineInOrder)
{
    EventLogModel model;
    for (int i = 0; i < 200000; ++i)
        model.Append(QString::number(i));
    ASSERT_EQ(model.rowCount(), 200000);
    EXPECT_EQ(model.Line(0), "0");
    EXPECT_EQ(model.data(model.index(199999), Qt::DisplayRole).toString(), "199999");
}

}  // namespace
