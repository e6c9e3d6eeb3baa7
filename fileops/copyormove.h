#pragma once

#include "fileops/operationreport.h"
#include "fileops/viewtargets.h"

#include <string>
#include <utility>
#include <vector>

// The copy (copy true) or move command: asks for the target, offering the
// other view's directory, and transfers the marked objects or the current
// one. The caller reads the view again afterwards, also after a cancel.
void CopyOrMove(bool copy, const ViewTargets &view, InputLine &input, OperationReport &report);

// The target path of the single object for the typed text: a bare name
// names an object in the source directory; for a directory a text ending
// in "/" names the directory it goes into under its own name. A directory
// part that is no absolute path is taken from the source directory.
std::string SingleTarget(const std::string &typed, const std::string &sourceDirectory, const TargetEntry &object);

// The source and target of every transfer, in order; an empty source
// stands for a refused entry (its name in the target).
using Transfers = std::vector<std::pair<std::string, std::string>>;

// Copies (copy true) or moves every transfer's tree with progress and
// Cancel, logging each step and a refused entry's line.
void RunTransfers(bool copy, const Transfers &transfers, OperationReport &report);

// The lines a copy (copy true) or move begins and ends with.
std::string TransferStartLine(bool copy);
std::string TransferEndLine(bool copy);
