#include "view3d/atlaspacker.h"

#include <algorithm>

AtlasPacker::AtlasPacker(int pageEdge, int maxPages) : pageEdge_(pageEdge), pages_(size_t(maxPages)) {}

AtlasPlace AtlasPacker::Take(int edge)
{
    if (edge <= 0 || edge > pageEdge_ || pageEdge_ % edge != 0)
        return {};
    Page *chosen = nullptr;
    for (Page &page : pages_)
        if (page.edge == edge && !page.free.empty()) {
            chosen = &page;
            break;
        }
    if (!chosen)
        for (Page &page : pages_)
            if (page.edge == 0) {
                const int cells = (pageEdge_ / edge) * (pageEdge_ / edge);
                page.edge = edge;
                page.free.clear();
                page.inUse.assign(size_t(cells), false);
                for (int cell = cells - 1; cell >= 0; --cell)
                    page.free.push_back(cell);
                chosen = &page;
                break;
            }
    if (!chosen)
        return {};
    const int cell = chosen->free.back();
    chosen->free.pop_back();
    chosen->inUse[size_t(cell)] = true;
    ++chosen->used;
    const int perRow = pageEdge_ / edge;
    return {int(chosen - pages_.data()), (cell % perRow) * edge, (cell / perRow) * edge, edge};
}

void AtlasPacker::Give(const AtlasPlace &place)
{
    if (!place.Valid() || place.page >= int(pages_.size()))
        return;
    Page &page = pages_[size_t(place.page)];
    if (page.edge != place.edge || place.x % page.edge || place.y % page.edge || place.x < 0 || place.y < 0 ||
        place.x >= pageEdge_ || place.y >= pageEdge_)
        return;
    const int perRow = pageEdge_ / page.edge;
    const int cell = (place.y / page.edge) * perRow + place.x / page.edge;
    if (!page.inUse[size_t(cell)])
        return;
    page.inUse[size_t(cell)] = false;
    page.free.push_back(cell);
    if (--page.used == 0) {
        page.edge = 0;
        page.free.clear();
    }
}

int AtlasPacker::PagesInUse() const
{
    int inUse = 0;
    for (const Page &page : pages_)
        inUse += page.edge != 0;
    return inUse;
}

size_t AtlasPacker::BytesInUse() const { return size_t(PagesInUse()) * size_t(pageEdge_) * size_t(pageEdge_) * 4; }

AtlasSpan AtlasPacker::Span(const AtlasPlace &place, int width, int height) const
{
    const float page = float(pageEdge_);
    width = std::clamp(width, 1, place.edge);
    height = std::clamp(height, 1, place.edge);
    return {(float(place.x) + 0.5f) / page, (float(place.y) + 0.5f) / page,
            (float(place.x + width) - 0.5f) / page, (float(place.y + height) - 0.5f) / page};
}
