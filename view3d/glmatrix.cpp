#include "view3d/glmatrix.h"

#include <cmath>

GlMatrix Translated(const GlMatrix &m, Vec3 v)
{
    GlMatrix r = m;
    for (int row = 0; row < 4; ++row)
        r.m[size_t(12 + row)] = m.At(row, 0) * v.x + m.At(row, 1) * v.y + m.At(row, 2) * v.z + m.At(row, 3);
    return r;
}

// The turn matrix holds cosine and sine at (0,0), (0,2), (2,0), (2,2) and 1
// at (1,1); the products with its zeros drop out of the GL's sums exactly,
// so only these terms are left. The angle goes to radians in double
// precision, its sine and cosine in single, as the GL takes them.
GlMatrix TurnedAboutY(const GlMatrix &m, float degrees)
{
    const double radians = double(degrees) * M_PI / 180.0;
    const float s = std::sin(float(radians)), c = std::cos(float(radians));
    GlMatrix r = m;
    for (int row = 0; row < 4; ++row) {
        r.m[size_t(row)] = m.At(row, 0) * c + m.At(row, 2) * -s;
        r.m[size_t(8 + row)] = m.At(row, 0) * s + m.At(row, 2) * c;
    }
    return r;
}

// The cofactors over the determinant, the determinant's six products summed
// as positive and negative parts apart, as the GL inverts a general 3 x 3.
NormalInverse InverseForNormals(const GlMatrix &in)
{
    auto a = [&in](int row, int column) { return in.At(row, column); };
    float positive = 0, negative = 0;
    for (const float t : {a(0, 0) * a(1, 1) * a(2, 2), a(1, 0) * a(2, 1) * a(0, 2), a(2, 0) * a(0, 1) * a(1, 2),
                          -a(2, 0) * a(1, 1) * a(0, 2), -a(1, 0) * a(0, 1) * a(2, 2), -a(0, 0) * a(2, 1) * a(1, 2)})
        (t >= 0 ? positive : negative) += t;
    const float det = positive + negative;
    if (std::fabs(det) < 1e-25f)
        return {};
    const float d = 1.0f / det;
    return {{
        (a(1, 1) * a(2, 2) - a(2, 1) * a(1, 2)) * d,
        -(a(0, 1) * a(2, 2) - a(2, 1) * a(0, 2)) * d,
        (a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2)) * d,
        -(a(1, 0) * a(2, 2) - a(2, 0) * a(1, 2)) * d,
        (a(0, 0) * a(2, 2) - a(2, 0) * a(0, 2)) * d,
        -(a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2)) * d,
        (a(1, 0) * a(2, 1) - a(2, 0) * a(1, 1)) * d,
        -(a(0, 0) * a(2, 1) - a(2, 0) * a(0, 1)) * d,
        (a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1)) * d,
    }};
}

Vec3 NormalInverse::Normal(Vec3 n) const
{
    auto column = [&](int c) { return n.x * m[size_t(c)] + n.y * m[size_t(3 + c)] + n.z * m[size_t(6 + c)]; };
    return {column(0), column(1), column(2)};
}


GlMatrix Product(const GlMatrix &a, const GlMatrix &b)
{
    GlMatrix p;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            p.m[size_t(j * 4 + i)] =
                a.At(i, 0) * b.At(0, j) + a.At(i, 1) * b.At(1, j) + a.At(i, 2) * b.At(2, j) + a.At(i, 3) * b.At(3, j);
    return p;
}

namespace {

float RowTimes(const GlMatrix &m, int r, Vec3 v)
{
    return ((m.At(r, 0) * v.x + m.At(r, 1) * v.y) + m.At(r, 2) * v.z) + m.At(r, 3);
}

}  // namespace

Vec3 EyePoint(const GlMatrix &m, Vec3 v) { return {RowTimes(m, 0, v), RowTimes(m, 1, v), RowTimes(m, 2, v)}; }

bool ProjectsAlike(const GlMatrix &projection, Vec3 eye, const GlMatrix &clip, Vec3 v)
{
    for (int row = 0; row < 4; ++row)
        if (RowTimes(projection, row, eye) != RowTimes(clip, row, v))
            return false;
    return true;
}

std::array<float, 4> ClipPoint(const GlMatrix &clip, float x, float y)
{
    const Vec3 v{x, y, 0};
    return {RowTimes(clip, 0, v), RowTimes(clip, 1, v), RowTimes(clip, 2, v), RowTimes(clip, 3, v)};
}
