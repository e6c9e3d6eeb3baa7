#pragma once

#include "fileops/viewtargets.h"

#include <algorithm>
#include <string>
#include <vector>

// A view of dir listing names, with the current index and the marked names.
inline ViewTargets ViewOf(const std::string &dir, const std::vector<std::string> &names, int current,
                          const std::vector<std::string> &marked = {})
{
    ViewTargets view;
    view.directory = dir;
    view.otherDirectory = "/nonexistent-other-view/";
    view.current = current;
    for (const std::string &name : names) {
        TargetEntry entry;
        entry.name = name;
        entry.marked = std::find(marked.begin(), marked.end(), name) != marked.end();
        view.markedCount += entry.marked;
        view.entries.push_back(entry);
    }
    return view;
}
