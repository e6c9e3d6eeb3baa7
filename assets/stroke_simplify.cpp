#include "stroke_simplify.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double lengthSquared = QPointF::dotProduct(ab, ab);
    if (lengthSquared == 0.0)
        return QLineF(p, a).length();
    double t = QPointF::dotProduct(p - a, ab) / lengthSquared;
    t = std::clamp(t, 0.0, 1.0);
    return QLineF(p, a + t * ab).length();
}

struct Step {
    double cost = std::numeric_limits<double>::infinity();
    std::size_t stroke = 0;
    std::size_t point = 0;  // inner point to drop; 0 drops the whole stroke
};

Step cheapestStep(const std::vector<Polyline>& strokes, bool mayDropSegments)
{
    Step best;
    for (std::size_t s = 0; s < strokes.size(); ++s) {
        const Polyline& line = strokes[s];
        if (line.size() == 2) {
            if (!mayDropSegments)
                continue;
            const double cost = QLineF(line[0], line[1]).length();
            if (cost < best.cost)
                best = {cost, s, 0};
            continue;
        }
        for (std::size_t p = 1; p + 1 < line.size(); ++p) {
            const double cost = distanceToSegment(line[p], line[p - 1], line[p + 1]);
            if (cost < best.cost)
                best = {cost, s, p};
        }
    }
    return best;
}

int segmentCount(const std::vector<Polyline>& strokes)
{
    int count = 0;
    for (const Polyline& line : strokes)
        count += line.size() > 1 ? static_cast<int>(line.size()) - 1 : 0;
    return count;
}

} // namespace

std::vector<Polyline> simplifyStrokes(std::vector<Polyline> strokes, int maxSegments, double tolerance)
{
    for (;;) {
        const bool tooMany = segmentCount(strokes) > maxSegments;
        // A lone segment is only dropped to meet the limit, never to tidy up.
        const Step step = cheapestStep(strokes, tooMany);
        if (std::isinf(step.cost) || (!tooMany && step.cost > tolerance))
            break;
        if (step.point == 0)
            strokes.erase(strokes.begin() + static_cast<std::ptrdiff_t>(step.stroke));
        else
            strokes[step.stroke].erase(strokes[step.stroke].begin() + static_cast<std::ptrdiff_t>(step.point));
    }
    return strokes;
}
