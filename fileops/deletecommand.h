#pragma once

#include "fileops/operationreport.h"
#include "fileops/viewtargets.h"

// The delete command after its confirmation: every target tree of the
// current view deleted. Returns false when the user said No (then nothing
// is logged and the view is not read again).
bool DeleteTargets(const ViewTargets &view, OperationReport &report);
