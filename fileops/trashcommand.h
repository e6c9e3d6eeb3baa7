#pragma once

#include "fileops/operationreport.h"
#include "fileops/viewtargets.h"
#include "platform/trash.h"

#include <vector>

// The move to the trash and its undo. The marked objects of the current
// view, or the current one, go to the trash of their file systems with no
// question, since the step can be undone: the objects of the last move come
// back, each only where nothing has taken its place since (one level).
class TrashCommand {
public:
    explicit TrashCommand(platform::TrashPlaces places);

    // The caller reads the view again afterwards.
    void MoveToTrash(const ViewTargets &view, OperationReport &report);
    bool CanUndo() const { return !lastMove_.empty(); }
    // Where the trashes are, for the other commands that move objects there.
    const platform::TrashPlaces &Places() const { return places_; }
    // Puts back the objects of the last move; afterwards there is nothing
    // left to undo.
    void Undo(OperationReport &report);

private:
    platform::TrashPlaces places_;
    std::vector<platform::TrashedObject> lastMove_;
};
