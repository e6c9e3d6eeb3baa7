#pragma once

#include "fileops/operationreport.h"

#include <string>

// Keeps the progress of one operation and passes it to the report; once the
// user has asked to stop, it stays stopped.
class OperationProgress {
public:
    explicit OperationProgress(OperationReport &report) : report_(report) {}

    void SetTotals(int64_t files, int64_t bytes);
    // A move counts objects, without bytes.
    void SetObjectTotal(int64_t objects);
    // More to come than counted before: an object counted as one turned
    // out to be walked object by object.
    void GrowTotal(int64_t more) { state_.filesTotal += more; }
    void StartObject(const std::string &path);
    void CopiedBytes(int64_t bytesOfObject);  // so far, of the current object
    void FinishFile(int64_t size);
    // True once the user asked to stop: nothing more is started.
    bool Stopped();
    // Stops as the user's request does (a Cancel given to a question).
    void Stop() { stopped_ = true; }
    const ProgressState &State() const { return state_; }

private:
    OperationReport &report_;
    ProgressState state_;
    int64_t objectBase_ = 0;  // bytesDone before the current object
    bool stopped_ = false;
};
