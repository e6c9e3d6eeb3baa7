#pragma once

#include <QString>
#include <deque>

// The event log's lines, every one kept in order. Appending costs the same
// at the first line and the millionth: no line is ever moved.
class EventLogStore {
public:
    void Append(QString line) { lines_.push_back(std::move(line)); }
    int Count() const { return int(lines_.size()); }
    const QString &Line(int row) const { return lines_[size_t(row)]; }

private:
    std::deque<QString> lines_;
};
