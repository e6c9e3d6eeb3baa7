#include "fileops/viewtargets.h"

#include "fileops/texts.h"
std::vector<int> ViewTargets::Targets() const
{
    std::vector<int> targets;
    if (markedCount < 1) {
        if (HasEntry(current))
            targets.push_back(current);
        return targets;
    }
    for (int i = 0; i < int(entries.size()); ++i)
        if (entries[size_t(i)].marked)
            targets.push_back(i);
    return targets;
}

bool MayActOn(const std::string &directory, const std::string &name)
{
    return !directory.empty() && directory.front() == '/' && !name.empty() && name != "." && name != ".." &&
           name.find('/') == std::string::npos;
}

std::string RefusalLine(const std::string &name)
{
    return FileOpsText::tr("Nad objektom sa akcia nevykoná: ").toStdString() + name;
}
