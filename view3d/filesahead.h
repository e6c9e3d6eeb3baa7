#pragma once

#include "view3d/glyphs.h"
#include "view3d/texturepicture.h"

#include <QString>
#include <future>
#include <optional>
#include <vector>

// The scene's picture and glyph files, read and decoded on a helper thread
// while the windows are built and the rendering context is made, so that
// the first paint only hands them to OpenGL. What was read ahead is taken
// once, and only for the data directory it was read from; any other load
// reads the files then.
struct ScenePicture {
    QString path;                         // as resolved in the data directory
    std::optional<TexturePixels> pixels;  // nothing when it could not be read
};
struct ScenePictures {
    QString root;
    std::vector<ScenePicture> pictures;  // in the scene's load order
};
struct StrokeGlyphFiles {
    QString root;
    std::vector<std::optional<GlyphShape>> glyphs;  // one per glyph code, from the first
};

ScenePictures ReadScenePictures(const QString &root);       // view3d/textures.cpp
StrokeGlyphFiles ReadStrokeGlyphFiles(const QString &root);  // view3d/font.cpp

template <class Files>
class FilesAhead {
public:
    using Read = Files (*)(const QString &root);
    explicit FilesAhead(Read read) : read_(read) {}

    void Start(const QString &root) { ahead_ = std::async(std::launch::async, read_, root); }

    Files Take(const QString &root)
    {
        if (ahead_.valid()) {
            Files files = ahead_.get();
            if (files.root == root)
                return files;
        }
        return read_(root);
    }

private:
    Read read_;
    std::future<Files> ahead_;
};
