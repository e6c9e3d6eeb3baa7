#pragma once

#include <QAbstractListModel>
#include <QTime>
#include <vector>

// The event log's lines: append-only, so the list view stays fast however
// many lines a long file operation writes.
class EventLogModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    void Append(const QString &line);
    const QString &Line(int row) const { return lines_[size_t(row)]; }

private:
    std::vector<QString> lines_;
};

// "h:m:s.c : text" with plain decimal fields and c the hundredths.
QString LogLine(const QTime &time, const QString &text);
