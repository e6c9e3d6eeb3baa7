#include "view3d/outlineglyphs.h"

#include <QFontDatabase>
#include <QLineF>
#include <GL/gl.h>
#include <GL/glu.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <deque>

namespace {

// Each curve of an outline becomes straight pieces of about this many
// pixels of the font's size (at most MaxCurvePieces): at the sizes labels
// show, more only adds triangles nobody can tell apart.
constexpr double CurvePieceLength = 12;
constexpr int MaxCurvePieces = 4;

using Contour = std::vector<QPointF>;

QPointF CubicPoint(QPointF p0, QPointF c1, QPointF c2, QPointF p1, double t)
{
    const double u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * p1;
}

int CurvePieces(QPointF p0, QPointF c1, QPointF c2, QPointF p1)
{
    const double length = QLineF(p0, c1).length() + QLineF(c1, c2).length() + QLineF(c2, p1).length();
    return std::clamp(int(std::ceil(length / CurvePieceLength)), 1, MaxCurvePieces);
}

// The closed contours of a path, curves cut into pieces.
std::vector<Contour> Contours(const QPainterPath &path)
{
    std::vector<Contour> contours;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo() || contours.empty()) {
            contours.emplace_back();
            contours.back().push_back(e);
        } else if (e.isLineTo()) {
            contours.back().push_back(e);
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            const QPointF from = contours.back().back(), c1 = e, c2 = path.elementAt(i + 1),
                          to = path.elementAt(i + 2);
            const int pieces = CurvePieces(from, c1, c2, to);
            for (int piece = 1; piece <= pieces; ++piece)
                contours.back().push_back(CubicPoint(from, c1, c2, to, double(piece) / pieces));
            i += 2;
        }
    }
    for (Contour &contour : contours)
        if (contour.size() > 1 && contour.front() == contour.back())
            contour.pop_back();
    std::erase_if(contours, [](const Contour &contour) { return contour.size() < 3; });
    return contours;
}

// What the tessellator's callbacks fill: triangles only (an edge-flag
// callback keeps it from making fans and strips).
struct Tessellation {
    std::vector<OutlinePoint> triangles;
    std::deque<std::array<GLdouble, 3>> made;  // points where edges cross
    float unitsPerPixel = 1;
    bool failed = false;
};

void EdgeFlag(GLboolean, void *) {}

void Vertex(void *vertex, void *data)
{
    auto &t = *static_cast<Tessellation *>(data);
    const auto *point = static_cast<const GLdouble *>(vertex);
    t.triangles.push_back({float(point[0]) * t.unitsPerPixel, -float(point[1]) * t.unitsPerPixel});
}

void Combine(GLdouble coords[3], void *[4], GLfloat[4], void **out, void *data)
{
    auto &t = *static_cast<Tessellation *>(data);
    t.made.push_back({coords[0], coords[1], coords[2]});
    *out = t.made.back().data();
}

void Error(GLenum, void *data) { static_cast<Tessellation *>(data)->failed = true; }

template <typename Function>
void SetCallback(GLUtesselator *tess, GLenum which, Function function)
{
    gluTessCallback(tess, which, reinterpret_cast<_GLUfuncptr>(function));
}

}  // namespace

OutlineShape FillOutline(const QPainterPath &path, float unitsPerPixel)
{
    const std::vector<Contour> contours = Contours(path);
    std::vector<std::array<GLdouble, 3>> points;
    for (const Contour &contour : contours)
        for (const QPointF &p : contour)
            points.push_back({p.x(), p.y(), 0});
    if (points.empty())
        return {};
    GLUtesselator *tess = gluNewTess();
    if (!tess)
        return {};
    Tessellation t;
    t.unitsPerPixel = unitsPerPixel;
    SetCallback(tess, GLU_TESS_EDGE_FLAG_DATA, EdgeFlag);
    SetCallback(tess, GLU_TESS_VERTEX_DATA, Vertex);
    SetCallback(tess, GLU_TESS_COMBINE_DATA, Combine);
    SetCallback(tess, GLU_TESS_ERROR_DATA, Error);
    gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
    gluTessNormal(tess, 0, 0, 1);
    gluTessBeginPolygon(tess, &t);
    std::size_t next = 0;
    for (const Contour &contour : contours) {
        gluTessBeginContour(tess);
        for (std::size_t i = 0; i < contour.size(); ++i, ++next)
            gluTessVertex(tess, points[next].data(), points[next].data());
        gluTessEndContour(tess);
    }
    gluTessEndPolygon(tess);
    gluDeleteTess(tess);
    if (t.failed || t.triangles.size() % 3 != 0)
        return {};
    // Counter-clockwise as seen from the front (y now upwards), so that a
    // scene culling back faces keeps them.
    for (std::size_t i = 0; i + 2 < t.triangles.size(); i += 3) {
        const OutlinePoint a = t.triangles[i], b = t.triangles[i + 1], c = t.triangles[i + 2];
        if ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y) < 0)
            std::swap(t.triangles[i + 1], t.triangles[i + 2]);
    }
    return {std::move(t.triangles)};
}

QFont OutlineGlyphs::DefaultFont() { return QFontDatabase::systemFont(QFontDatabase::GeneralFont); }

OutlineGlyphs::OutlineGlyphs(const QFont &font) : font_(font)
{
    font_.setPixelSize(PixelSize);
    font_.setHintingPreference(QFont::PreferNoHinting);
    font_.setStyleStrategy(QFont::PreferOutline);
    const QRawFont raw = QRawFont::fromFont(font_);
    const qreal capHeight = raw.capHeight() > 0 ? raw.capHeight() : raw.ascent() * 0.7;
    if (capHeight > 0)
        unitsPerPixel_ = float(1.0 / capHeight);  // a capital letter of the stroke font is one unit high
}

bool OutlineGlyphs::HasOutlines(const QRawFont &font)
{
    // "head" is a table every TrueType and OpenType font has, and a small one.
    return font.isValid() && font.pixelSize() > 0 && !font.fontTable("head").isEmpty();
}

const OutlineShape &OutlineGlyphs::Shape(const QRawFont &font, quint32 glyphIndex)
{
    std::unique_ptr<OutlineShape> &shape =
        shapes_[Key{font.familyName(), font.styleName(), font.weight(), glyphIndex}];
    if (!shape) {
        const float scale = unitsPerPixel_ * float(PixelSize / font.pixelSize());
        shape = std::make_unique<OutlineShape>(FillOutline(font.pathForGlyph(glyphIndex), scale));
    }
    return *shape;
}

unsigned OutlineGlyphs::List(const OutlineShape &shape)
{
    unsigned &list = lists_[&shape];
    if (list == 0 && (list = glGenLists(1)) != 0) {
        glNewList(list, GL_COMPILE);
        glBegin(GL_TRIANGLES);
        glNormal3f(0, 0, 1);
        for (const OutlinePoint &p : shape.triangles)
            glVertex3f(p.x, p.y, 0);
        glEnd();
        glEndList();
    }
    return list;
}

void OutlineGlyphs::ReleaseLists()
{
    for (const auto &[shape, list] : lists_)
        if (list != 0)
            glDeleteLists(list, 1);
    lists_.clear();
}

void AppendOutline(const OutlineShape &shape, float x, float y, float scale, std::vector<float> &out)
{
    for (const OutlinePoint &p : shape.triangles)
        out.insert(out.end(), {x + scale * p.x, y + scale * p.y});
}
