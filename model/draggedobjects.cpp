#include "model/draggedobjects.h"

#include "model/navigator.h"

std::vector<std::string> DraggedObjects(const Navigator &navigator, int index)
{
    const ListingModel &listing = navigator.Listing();
    const std::string &directory = navigator.Drives().viewPath[size_t(navigator.ActiveView())];
    std::vector<std::string> paths;
    if (navigator.Depth() == 0 || directory.empty() || index < 0 || index >= listing.count ||
        listing.items[size_t(index)]->IsParent())
        return paths;
    const bool group = listing.items[size_t(index)]->marked;
    for (int i = 0; i < listing.count; ++i) {
        const DirEntry &entry = *listing.items[size_t(i)];
        if (group ? entry.marked : i == index)
            paths.push_back(directory + entry.name);
    }
    return paths;
}
