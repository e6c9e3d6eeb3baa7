#pragma once

#include "model/vec3.h"
#include "view3d/filepictures.h"
#include "view3d/glmatrix.h"
#include "view3d/scene_rules.h"

#include <functional>
#include <vector>

// A file's picture on its box: where the box stands, its turn about the
// vertical axis in degrees (as the box is drawn), the picture and the box's
// colour, which tints the picture alike.
struct PlacedPicture {
    Vec3 position;
    float angle = 0;
    FilePictureLook look;
    Rgba colour{1, 1, 1, 1};
};

// The pictures of the files drawn over their boxes' front and back faces,
// fitted inside them with their proportions kept, lifted off them a little: every picture turned and
// moved on the processor into one vertex array per atlas page, each drawn
// with one call. Transparent parts of a picture show the box beneath.
class PictureDecals {
public:
    static constexpr int FloatsPerVertex = 12;  // s, t; colour; normal; position (GL_T2F_C4F_N3F_V3F)
    static constexpr int VerticesPerPicture = 8;  // the front and the back face
    // The part of a face the longer edge of a picture covers.
    static constexpr float FaceFill = 0.9f;
    // How far in front of its face a picture lies: too little to see, enough
    // for the depth test to tell them apart where the face looks straight at
    // the viewer.
    static constexpr float FaceLift = 0.01f;

    // Empties the arrays for pictures seen under camera, the model-view
    // matrix they stand in.
    void Clear(const GlMatrix &camera);
    void Add(const PlacedPicture &picture);
    // The array of a page (empty when no picture is on it).
    const std::vector<float> &PageVertices(int page) const;
    // Draws every page's array with the page's texture bound, over the faces
    // already drawn, under the identity model-view matrix (the arrays hold
    // eye coordinates) and the current projection and lighting.
    void Draw(const std::function<unsigned(int page)> &pageTexture) const;

private:
    GlMatrix camera_;
    std::vector<std::vector<float>> byPage_;
};
