#pragma once

#include "fileops/conflicts.h"
#include "fileops/operationreport.h"
#include "fileops/progress.h"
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

// What came of the transfers: how many there were, how many failed (in
// part or whole, a refused entry too) and how many copied or moved
// something, and the first few failure lines.
struct TransferSummary {
    int64_t objects = 0, failed = 0, done = 0;
    std::vector<std::string> firstFailures;
};

// Sets the totals the progress of the transfers counts to: a copy's files
// and bytes; a move mostly renames, so it counts the objects it takes.
void SetTransferTotals(bool copy, const Transfers &transfers, OperationProgress &progress);

// Copies (copy true) or moves every transfer's tree with progress and
// Cancel, logging each step and a refused entry's line. With a resolver an
// existing target is handled as it decides, else it fails or is skipped.
TransferSummary RunTransfers(bool copy, const Transfers &transfers, OperationReport &report,
                             const ConflictResolver &resolver = {});

// The lines a copy (copy true) or move begins and ends with.
std::string TransferStartLine(bool copy);
std::string TransferEndLine(bool copy);
