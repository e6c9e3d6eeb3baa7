// Showing an object another program asked for, and the re-read after
// another program changed the shown directory.
#include "model/marking.h"
#include "model/navigator.h"
#include "platform/directorygone.h"

#include <unordered_map>
#include <unordered_set>

bool Navigator::ShowObject(const std::string &path)
{
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos || !OpenDirectoryInView(ViewNumber::First, path.substr(0, slash + 1)))
        return false;
    const std::string name = path.substr(slash + 1);
    for (int i = 0; i < listing_.count; ++i) {
        if (listing_.items[size_t(i)]->name == name) {
            SelectEntry(i);
            break;
        }
    }
    return true;
}

namespace {

// The nearest directory above path that is still there, not above root.
std::string NearestStanding(std::string path, const std::string &root)
{
    while (path.size() > root.size() && platform::DirectoryGone(path))
        path.erase(path.find_last_of('/', path.size() - 2) + 1);
    return path;
}

}  // namespace

void Navigator::RefreshView()
{
    const ViewNumber view = drives_.ActiveView();
    const std::string path = drives_.viewPath[size_t(view)];
    if (depth_ == 0 || path.empty())
        return;
    if (platform::DirectoryGone(path)) {
        // Removed by another program: the view goes up to what still stands.
        const int drive = drives_.viewPathDrive[size_t(view)];
        OpenInView(view, drive, NearestStanding(path, drives_.root[size_t(drive)]));
        return;
    }
    std::unordered_map<std::string, int> indexBefore;
    std::unordered_set<std::string> marked;
    for (int i = 0; i < listing_.count; ++i) {
        const DirEntry &entry = *listing_.items[size_t(i)];
        indexBefore.emplace(entry.name, i);
        if (entry.marked)
            marked.insert(entry.name);
    }
    const int oldCurrent = listing_.current;
    const std::string currentName = HasCurrent() ? Current().name : std::string();
    listing_.ReadDirectory(path);

    std::vector<int> previousIndex(size_t(listing_.count), -1);
    int current = std::min(oldCurrent, listing_.count - 1);
    for (int i = 0; i < listing_.count; ++i) {
        const std::string &name = listing_.items[size_t(i)]->name;
        if (auto before = indexBefore.find(name); before != indexBefore.end())
            previousIndex[size_t(i)] = before->second;
        if (marked.count(name))
            ::ToggleMark(listing_, i);
        if (name == currentName)
            current = i;
    }
    emit entriesReordered(previousIndex);
    emit layoutWanted(Arrival::Glide);
    SelectEntry(std::max(current, 0));
    emit marksChanged();
    emit stateChanged(StateAspect::Marks);
}
