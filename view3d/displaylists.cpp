// The display lists of the scene's shapes, built once at the first paint
// after the textures, since the drive shapes bind texture slots inside.
#include "view3d/sceneresources.h"

#include "model/vec3.h"
#include "view3d/boxshape.h"
#include "view3d/texturebind.h"

#include <QLocale>
#include <GL/gl.h>
#include <GL/glu.h>
#include <memory>

namespace {

// 300 list identifiers are reserved at once: the four shapes, then one list
// per glyph code.
constexpr GLsizei ReservedLists = 300;
constexpr unsigned FirstGlyphListOffset = 4;

template <class Faces> void DrawFaces(const Faces &faces)
{
    glBegin(GL_QUADS);
    for (const Face &face : faces) {
        glNormal3f(face.normal.x, face.normal.y, face.normal.z);
        for (int i = 0; i < 4; ++i) {
            glTexCoord2fv(FaceTexCoords[i]);
            glVertex3f(face.corners[i].x, face.corners[i].y, face.corners[i].z);
        }
    }
    glEnd();
}

void DrawFaces(std::initializer_list<Face> faces) { DrawFaces<std::initializer_list<Face>>(faces); }

struct QuadricDeleter {
    void operator()(GLUquadric *quadric) const { gluDeleteQuadric(quadric); }
};
using Quadric = std::unique_ptr<GLUquadric, QuadricDeleter>;

// Smooth normals and texture coordinates, as the sky and the CD need.
Quadric TexturedQuadric()
{
    Quadric quadric(gluNewQuadric());
    gluQuadricNormals(quadric.get(), GLU_SMOOTH);
    gluQuadricTexture(quadric.get(), GL_TRUE);
    return quadric;
}

// The entries' box; the caller binds the texture.
void CompileBox(GLuint list)
{
    glNewList(list, GL_COMPILE);
    DrawFaces(BoxFaces);
    glEndList();
}

// The unit sphere seen from inside, for the sky.
void CompileSky(GLuint list)
{
    const Quadric quadric = TexturedQuadric();
    gluQuadricOrientation(quadric.get(), GLU_INSIDE);
    gluQuadricDrawStyle(quadric.get(), GLU_FILL);
    glNewList(list, GL_COMPILE);
    gluSphere(quadric.get(), 1.0, 16, 16);
    glEndList();
}

// A slab with the removable drive's picture on front and back and the
// picture of the next slot on its sides.
void CompileFloppy(GLuint list, GLuint frontTexture, GLuint sideTexture)
{
    constexpr float t = 0.15f;
    glNewList(list, GL_COMPILE);
    BindNearest(frontTexture);
    DrawFaces({
        {{0, 0, 1}, {{-1, -1, t}, {1, -1, t}, {1, 1, t}, {-1, 1, t}}},
        {{0, 0, -1}, {{1, -1, -t}, {-1, -1, -t}, {-1, 1, -t}, {1, 1, -t}}},
    });
    BindNearest(sideTexture);
    DrawFaces({
        {{0, -1, 0}, {{1, -1, t}, {-1, -1, t}, {-1, -1, -t}, {1, -1, -t}}},
        {{0, 1, 0}, {{-1, 1, t}, {1, 1, t}, {1, 1, -t}, {-1, 1, -t}}},
        {{-1, 0, 0}, {{-1, -1, -t}, {-1, -1, t}, {-1, 1, t}, {-1, 1, -t}}},
        {{1, 0, 0}, {{1, -1, t}, {1, -1, -t}, {1, 1, -t}, {1, 1, t}}},
    });
    glEndList();
}

// Two disks facing opposite ways, so one shows from either side while back
// faces are culled; the two half turns cancel.
void CompileCd(GLuint list, GLuint texture)
{
    const Quadric quadric = TexturedQuadric();
    glNewList(list, GL_COMPILE);
    BindNearest(texture);
    glRotatef(180, 0, 1, 0);
    gluDisk(quadric.get(), 0.25, 1.5, 16, 16);
    glRotatef(180, 0, 1, 0);
    gluDisk(quadric.get(), 0.25, 1.5, 16, 16);
    glEndList();
}

} // namespace

void SceneResources::BuildDisplayLists()
{
    makeCurrent_();
    const GLuint base = glGenLists(ReservedLists);
    boxList = base;
    skyList = base + 1;
    floppyList = base + 2;
    cdList = base + 3;
    glyphListBase = base + FirstGlyphListOffset;

    CompileBox(boxList);
    CompileSky(skyList);
    CompileFloppy(floppyList, textureNames[size_t(removableTexture)], textureNames[size_t(removableTexture) + 1]);
    CompileCd(cdList, textureNames[size_t(cdTexture)]);

    GLfloat lineWidthRange[2] = {0, 0};
    glGetFloatv(GL_LINE_WIDTH_RANGE, lineWidthRange);
    log_(QStringLiteral("Max line width = ") +
          QString::number(double(lineWidthRange[1]), 'g', QLocale::FloatingPointShortest));

    LoadFont();
}
