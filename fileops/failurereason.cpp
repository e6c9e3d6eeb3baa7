#include "fileops/failurereason.h"

#include "fileops/texts.h"
#include "platform/filecopy.h"

#include <cstring>

std::string FailureReason(int error)
{
    if (error == platform::SourceChanged)
        return FileOpsText::tr("zdroj sa počas kopírovania zmenil").toStdString();
    return std::strerror(error);
}

std::string WithReason(const std::string &line, int error)
{
    return line + ": " + FailureReason(error);
}
