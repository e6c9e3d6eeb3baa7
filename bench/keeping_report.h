#pragma once

// The report the file benchmarks give the fileops layer alone: it keeps the
// log lines in a vector, counts the messages and answers every question yes.
#include "fileops/operationreport.h"

#include <string>
#include <vector>

class KeepingReport : public OperationReport {
public:
    std::vector<std::string> lines;
    int messages = 0;
    void Log(const std::string &line) override { lines.push_back(line); }
    void Message(const std::string &, const std::string &) override { ++messages; }
    bool Confirm(const std::string &, const std::string &) override { return true; }
};
