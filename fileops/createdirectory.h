#pragma once

#include "fileops/operationreport.h"
#include "fileops/viewtargets.h"

#include <string>

// What the caller does after the create-directory command.
struct CreateDirectoryOutcome {
    bool readAgain = false;   // the directory was created: read the view again
    bool selectName = false;  // then make the entry named typed current
    std::string typed;
};

// Asks for a name and creates that directory in the current view's
// directory. Nothing is logged; failures are told in message boxes.
CreateDirectoryOutcome CreateDirectoryIn(const ViewTargets &view, InputLine &input, OperationReport &report);
