#include "view3d/picturedecals.h"

#include "view3d/boxshape.h"
#include "view3d/eyecoordinates.h"
#include "view3d/texturebind.h"

#include <GL/gl.h>

namespace {

// The box's front and back faces, which show a picture; the back one reads
// the same way round from behind.
constexpr const Face &FrontFace = BoxFaces[0];
constexpr const Face &BackFace = BoxFaces[5];

// The face's corners through the box's matrix place, its normal through the
// matrix's inverse, as the boxes' own.
void AppendFace(const Face &face, const PlacedPicture &picture, const GlMatrix &place, const NormalInverse &normals,
                std::vector<float> &out)
{
    const FilePictureLook &look = picture.look;
    const float sx = PictureDecals::FaceFill * look.width, sy = PictureDecals::FaceFill * look.height;
    const Vec3 normal = normals.Normal(face.normal);
    const Rgba &c = picture.colour;
    for (int i = 0; i < 4; ++i) {
        const Vec3 corner = face.corners[i];
        const Vec3 lifted{corner.x * sx, corner.y * sy, corner.z + face.normal.z * PictureDecals::FaceLift};
        const Vec3 eye = EyePoint(place, lifted);
        // The picture's first row is its top: the face's bottom takes the span's far edge.
        const float s = look.span.u0 + FaceTexCoords[i][0] * (look.span.u1 - look.span.u0);
        const float t = look.span.v1 - FaceTexCoords[i][1] * (look.span.v1 - look.span.v0);
        out.insert(out.end(), {s, t, c[0], c[1], c[2], c[3], normal.x, normal.y, normal.z, eye.x, eye.y, eye.z});
    }
}

}  // namespace

void PictureDecals::Clear(const GlMatrix &camera)
{
    camera_ = camera;
    for (std::vector<float> &vertices : byPage_)
        vertices.clear();
}

void PictureDecals::Add(const PlacedPicture &picture)
{
    const int page = picture.look.page;
    if (page < 0)
        return;
    if (size_t(page) >= byPage_.size())
        byPage_.resize(size_t(page) + 1);
    const GlMatrix place = TurnedAboutY(Translated(camera_, picture.position), picture.angle);
    const NormalInverse normals = InverseForNormals(place);
    std::vector<float> &vertices = byPage_[size_t(page)];
    AppendFace(FrontFace, picture, place, normals, vertices);
    AppendFace(BackFace, picture, place, normals, vertices);
}

const std::vector<float> &PictureDecals::PageVertices(int page) const
{
    static const std::vector<float> none;
    return page >= 0 && size_t(page) < byPage_.size() ? byPage_[size_t(page)] : none;
}

// Drawn a little towards the viewer in depth as well, so that the pictures
// win over the faces they lie on also where a face is seen at a slant;
// pixels under half opaque are left out.
void PictureDecals::Draw(const std::function<unsigned(int page)> &pageTexture) const
{
    const EyeCoordinates eye;
    glPushAttrib(GL_ENABLE_BIT | GL_POLYGON_BIT | GL_COLOR_BUFFER_BIT | GL_TEXTURE_BIT | GL_CURRENT_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_POLYGON_OFFSET_LINE);
    glPolygonOffset(-1, -2);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.5f);
    for (size_t page = 0; page < byPage_.size(); ++page) {
        const std::vector<float> &vertices = byPage_[page];
        const unsigned texture = pageTexture(int(page));
        if (vertices.empty() || texture == 0)
            continue;
        BindFiltered(texture, GL_LINEAR);
        glInterleavedArrays(GL_T2F_C4F_N3F_V3F, 0, vertices.data());
        glDrawArrays(GL_QUADS, 0, GLsizei(vertices.size() / FloatsPerVertex));
    }
    glPopAttrib();
}
