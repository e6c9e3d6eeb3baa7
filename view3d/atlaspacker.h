#pragma once

#include <cstddef>
#include <vector>

// Places small pictures (thumbnails, type icons) into shared texture pages,
// so that many pictures cost a few textures and few binds. A page is cut
// into square cells of one edge, chosen when the page is first used; a cell
// given back is used again, and a page with no cell in use returns to the
// pool for any edge. The number of pages bounds the texture memory.
struct AtlasPlace {
    int page = -1;  // index of the page; -1 for no place
    int x = 0, y = 0;
    int edge = 0;
    bool Valid() const { return page >= 0; }
};

// Texture coordinates of a picture drawn from a place.
struct AtlasSpan {
    float u0, v0, u1, v1;
};

class AtlasPacker {
public:
    // pageEdge: pixels per side of a page; maxPages: how many pages may exist.
    AtlasPacker(int pageEdge, int maxPages);

    // A free cell of edge pixels (edge divides pageEdge); no place when
    // every page is taken by cells in use.
    AtlasPlace Take(int edge);
    void Give(const AtlasPlace &place);

    int PagesInUse() const;
    size_t BytesInUse() const;  // of the pages in use, four bytes a pixel
    int PageEdge() const { return pageEdge_; }
    int MaxPages() const { return int(pages_.size()); }

    // The span of a width × height picture (at most the cell) put at the
    // place's corner, half
    // a texel in from its edges so that filtering never reads a neighbour.
    AtlasSpan Span(const AtlasPlace &place, int width, int height) const;

private:
    struct Page {
        int edge = 0;             // of its cells; 0 while unused
        std::vector<int> free;    // free cells, by index
        std::vector<bool> inUse;  // by cell index
        int used = 0;
    };
    int pageEdge_;
    std::vector<Page> pages_;
};
