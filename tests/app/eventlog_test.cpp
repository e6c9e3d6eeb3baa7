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

// Every line is kept in order; the view learns of a batch of lines through
// one insertion, and of none while nothing new was written.
TEST(EventLog, ModelShowsEveryLineInOrderABatchAtATime)
{
    EventLogStore store;
    EventLogModel model(store, nullptr);
    int insertions = 0;
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, [&] { ++insertions; });
    for (int i = 0; i < 200000; ++i)
        store.Append(QString::number(i));
    EXPECT_EQ(model.rowCount(), 0);
    model.Publish();
    ASSERT_EQ(model.rowCount(), 200000);
    EXPECT_EQ(insertions, 1);
    EXPECT_EQ(model.data(model.index(0), Qt::DisplayRole).toString(), "0");
    EXPECT_EQ(model.data(model.index(199999), Qt::DisplayRole).toString(), "199999");
    model.Publish();
    EXPECT_EQ(insertions, 1);
    store.Append(QStringLiteral("one more"));
    model.Publish();
    EXPECT_EQ(insertions, 2);
    EXPECT_EQ(model.data(model.index(200000), Qt::DisplayRole).toString(), "one more");
    EXPECT_EQ(store.Count(), 200001);
}

}  // namespace
