#pragma once

#include "app/eventlogstore.h"

#include <QAbstractListModel>
#include <QTime>

// The list view's model over the event log's store. It shows the lines
// announced so far; Publish announces every line appended since in one
// insertion, so the view does its work once for a whole batch of lines
// (a file command writes one per file).
class EventLogModel : public QAbstractListModel {
public:
    EventLogModel(const EventLogStore &store, QObject *parent);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    void Publish();

private:
    const EventLogStore &store_;
    int shown_ = 0;
};

// "h:m:s.c : text" with plain decimal fields and c the hundredths.
QString LogLine(const QTime &time, const QString &text);
