#pragma once

#include "view3d/atlaspages.h"
#include "view3d/boxbatches.h"
#include "view3d/filepictures.h"
#include "view3d/filesahead.h"
#include "view3d/labelbatches.h"
#include "view3d/glyphs.h"
#include "view3d/labellists.h"
#include "view3d/labeltext.h"
#include "view3d/outlineglyphs.h"
#include "view3d/picturedecals.h"

#include <QString>
#include <array>
#include <functional>
#include <string>
#include <vector>

constexpr int TextureSlotCount = 1500;
constexpr int GlyphFirst = 32;
constexpr int GlyphLast = 200;

// What the scene draws with in OpenGL: the texture slots of its pictures,
// the display lists of its shapes and glyphs, the glyph tables of the
// stroke font, each entry's label lists and the arrays of the entries'
// boxes. Loading makes the scene's
// context current first; the log gets a line for every picture loaded. The
// picture and glyph files of the first load are read ahead from the moment
// the resources are made.
class SceneResources {
public:
    using Log = std::function<void(const QString &line)>;
    using MakeCurrent = std::function<bool()>;
    SceneResources(Log log, MakeCurrent makeCurrent);

    // --- textures (view3d/textures.cpp)
    void LoadTextures();
    enum TextureKind { BitmapPicture, IconPicture };
    bool LoadTexture(TextureKind kind, const QString &path);
    bool LoadTexture(const std::optional<TexturePixels> &picture, const QString &path);
    unsigned TextureOfSlot(int slot) const { return textureNames[size_t(slot)]; }

    // --- display lists and font (view3d/displaylists.cpp, view3d/font.cpp)
    void BuildDisplayLists();
    void LoadFont();
    void DrawText(int mode, const QString &text) const;
    LabelFont Font() const { return {glyphStrokes, typesetter_}; }
    LabelTypesetter &Typesetter() const { return typesetter_; }

    // texture slots, in load order
    std::array<unsigned, TextureSlotCount> textureNames{};
    int textureCount = 0;
    int backgroundTexture = 0, removableTexture = 0, fixedTexture = 0, cdTexture = 0;
    int dirTexture = 0, fileTexture = 0, exeTexture = 0;
    // display lists and font
    unsigned boxList = 0, skyList = 0, floppyList = 0, cdList = 0;
    unsigned glyphListBase = 0;  // list of glyph code GlyphFirst; the others follow
    std::array<float, GlyphLast + 1> glyphAdvance{};
    std::array<std::vector<GlyphSegment>, GlyphLast + 1> glyphStrokes;  // the strokes of each glyph list
    // each entry's label vertices, built as they first show
    LabelLists labelLists;
    // the entries' boxes as the last pass drew them, and their labels as the
    // last render and the last picking pass drew them
    BoxBatches entryBoxes;
    LabelBatches entryLabels, pickingLabels;
    // the files' pictures in shared atlas pages, and the arrays that draw them
    FilePictures filePictures{{}, [this](int page, int x, int y, const QImage &picture) {
                                  picturePages.Put(page, x, y, picture);
                              }};
    AtlasPages picturePages{filePictures.Bounds().pageEdge};
    mutable PictureDecals pictureDecals;

private:
    void LogGlyphFailures(const StrokeGlyphFiles &read);

    // Outline glyphs and kept layouts, built as texts first show, also
    // while drawing.
    mutable OutlineGlyphs outlines_;
    mutable LabelTypesetter typesetter_{glyphAdvance, outlines_};
    Log log_;
    MakeCurrent makeCurrent_;
    FilesAhead<ScenePictures> picturesAhead_{ReadScenePictures};
    FilesAhead<StrokeGlyphFiles> glyphsAhead_{ReadStrokeGlyphFiles};
};
