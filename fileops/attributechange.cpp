#include "fileops/attributechange.h"

#include "fileops/texts.h"
#include "platform/attributewrite.h"
#include "platform/dirsearch.h"
#include "platform/fileattributes.h"
#include "platform/fstree.h"

namespace {

enum class Aggregate { None, AllClear, AllSet, Mixed };

Aggregate Join(Aggregate seen, bool set)
{
    switch (seen) {
    case Aggregate::None:
        return set ? Aggregate::AllSet : Aggregate::AllClear;
    case Aggregate::AllSet:
        return set ? seen : Aggregate::Mixed;
    case Aggregate::AllClear:
        return set ? Aggregate::Mixed : seen;
    case Aggregate::Mixed:
        break;
    }
    return Aggregate::Mixed;
}

}  // namespace

AttributeBoxes OpenAttributeBoxes(const ViewTargets &view)
{
    std::array<Aggregate, 4> seen{};
    for (int index : view.Targets())
        for (size_t box = 0; box < BoxBits.size(); ++box)
            seen[box] = Join(seen[box], view.entries[size_t(index)].attr & BoxBits[box]);
    AttributeBoxes boxes;
    for (size_t box = 0; box < boxes.size(); ++box) {
        boxes[box].state = seen[box] == Aggregate::AllSet     ? BoxState::Ticked
                           : seen[box] == Aggregate::AllClear ? BoxState::Empty
                                                              : BoxState::Grayed;
        boxes[box].allowGrayed = seen[box] == Aggregate::Mixed;
    }
    return boxes;
}

uint32_t ApplyBoxes(uint32_t attr, const std::array<BoxState, 4> &states)
{
    for (size_t box = 0; box < BoxBits.size(); ++box) {
        if (states[box] == BoxState::Ticked)
            attr |= BoxBits[box];
        else if (states[box] == BoxState::Empty)
            attr &= ~BoxBits[box];
    }
    return attr;
}

std::vector<std::pair<int, uint32_t>> ChangeAttributes(const ViewTargets &view,
                                                       const std::array<BoxState, 4> &states,
                                                       OperationReport &report)
{
    std::vector<std::pair<int, uint32_t>> changed;
    platform::UniqueFd dir = platform::OpenDirectoryPath(view.directory);
    for (int index : view.Targets()) {
        const TargetEntry &entry = view.entries[size_t(index)];
        if (!MayActOn(view.directory, entry.name))
            continue;
        uint32_t wanted = ApplyBoxes(entry.attr, states);
        int error = dir.Valid() ? platform::WriteAttributesAt(dir.Get(), entry.name, wanted) : errno;
        uint32_t now = platform::ListedAttributes(view.directory, entry.name);
        bool held = now != platform::AttributesUnreadable && (now & ChangeableAttributes) == (wanted & ChangeableAttributes);
        if (error || !held) {
            report.Log(FileOpsText::tr("Nepodarilo sa zmeniť atribúty : ").toStdString() + view.directory +
                       entry.name);
            changed.emplace_back(index, now == platform::AttributesUnreadable ? entry.attr : now);
        } else {
            changed.emplace_back(index, wanted);
        }
    }
    return changed;
}
