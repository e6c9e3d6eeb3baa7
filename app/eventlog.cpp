#include "app/eventlog.h"

#include "app/forma.h"
#include "platform/displaytext.h"

#include <QListView>

int EventLogModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(lines_.size());
}

QVariant EventLogModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return lines_[size_t(index.row())];
}

void EventLogModel::Append(const QString &line)
{
    int row = int(lines_.size());
    beginInsertRows({}, row, row);
    lines_.push_back(line);
    endInsertRows();
}

QString LogLine(const QTime &time, const QString &text)
{
    return QStringLiteral("%1:%2:%3.%4 : ")
               .arg(time.hour())
               .arg(time.minute())
               .arg(time.second())
               .arg(time.msec() / 10)
         + text;
}

void TForma::Loguj(const QString &text)
{
    logLines_->Append(LogLine(QTime::currentTime(), VisibleText(text)));
    QModelIndex newest = logLines_->index(logLines_->rowCount() - 1);
    logView_->setCurrentIndex(newest);
    logView_->scrollTo(newest);
    // Shown at once, also while a long operation keeps the event loop away.
    if (logView_->isVisible())
        logView_->viewport()->repaint();
}
