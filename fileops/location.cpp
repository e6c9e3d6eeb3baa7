#include "fileops/location.h"

#include "platform/fstree.h"

SplitPath SplitAtLastSeparator(const std::string &path)
{
    size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return {"", path};
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

ParentOf OpenParentOf(const std::string &path)
{
    SplitPath split = SplitAtLastSeparator(path);
    ParentOf parent;
    parent.name = split.name;
    if (!split.directory.empty())
        parent.dir = platform::OpenDirectoryPath(split.directory);
    return parent;
}
