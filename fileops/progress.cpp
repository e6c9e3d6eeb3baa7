#include "fileops/progress.h"

void OperationProgress::SetTotals(int64_t files, int64_t bytes)
{
    state_.filesTotal = files;
    state_.bytesTotal = bytes;
}

void OperationProgress::SetObjectTotal(int64_t objects)
{
    SetTotals(objects, 0);
    state_.counted = Counted::Objects;
}

void OperationProgress::StartObject(const std::string &path)
{
    state_.path = path;
    objectBase_ = state_.bytesDone;
    report_.Progress(state_);
}

void OperationProgress::CopiedBytes(int64_t bytesOfObject)
{
    state_.bytesDone = objectBase_ + bytesOfObject;
    report_.Progress(state_);
}

void OperationProgress::FinishFile(int64_t size)
{
    state_.bytesDone = objectBase_ + size;
    ++state_.filesDone;
}

bool OperationProgress::Stopped()
{
    if (!stopped_ && report_.CancelRequested())
        stopped_ = true;
    return stopped_;
}
