#pragma once

#include <QImage>
#include <vector>

// The textures of the atlas pages the files' pictures share: each page made
// the first time a picture goes into it, at its full size and no more, so
// the memory is the pages in use times their size.
class AtlasPages {
public:
    explicit AtlasPages(int pageEdge) : pageEdge_(pageEdge) {}
    AtlasPages(const AtlasPages &) = delete;
    AtlasPages &operator=(const AtlasPages &) = delete;

    // Puts picture (RGBA, 8 bits a channel) with its top left corner at x, y
    // of the page; the current context's texture binding changes.
    void Put(int page, int x, int y, const QImage &picture);
    // The texture of the page; 0 before its first picture.
    unsigned Texture(int page) const;
    // Deletes every page's texture (in the current context).
    void Release();
    size_t Bytes() const;

private:
    int pageEdge_;
    std::vector<unsigned> textures_;
};
