#include "app/eventlog.h"

#include "app/forma.h"
#include "platform/displaytext.h"

#include <QListView>
#include <QTimer>

EventLogModel::EventLogModel(const EventLogStore &store, QObject *parent)
    : QAbstractListModel(parent), store_(store)
{
}

int EventLogModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : shown_;
}

QVariant EventLogModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= shown_)
        return {};
    return store_.Line(index.row());
}

void EventLogModel::Publish()
{
    const int count = store_.Count();
    if (count == shown_)
        return;
    beginInsertRows({}, shown_, count - 1);
    shown_ = count;
    endInsertRows();
}

QString LogLine(const QTime &time, const QString &text)
{
    QString line;
    line.reserve(16 + text.size());
    line.append(QString::number(time.hour())).append(QLatin1Char(':'));
    line.append(QString::number(time.minute())).append(QLatin1Char(':'));
    line.append(QString::number(time.second())).append(QLatin1Char('.'));
    line.append(QString::number(time.msec() / 10)).append(QLatin1String(" : "));
    return line.append(text);
}

// A line costs its append alone; the view learns of the new lines once
// per display refresh.
void TForma::Log(const QString &text)
{
    logStore_.Append(LogLine(logClock_.Now(), VisibleText(text)));
    if (logRefresh_ && !logRefresh_->isActive())
        logRefresh_->start();
}

// The view shows the lines written since the last time, and scrolls to the
// newest once, only while it shows.
void TForma::ShowNewLogLines()
{
    logLines_->Publish();
    if (!logView_->isVisible() || logLines_->rowCount() == 0)
        return;
    const QModelIndex newest = logLines_->index(logLines_->rowCount() - 1);
    logView_->setCurrentIndex(newest);
    logView_->scrollTo(newest);
}
