#include "program_icon.h"

#include "picture_file.h"

#include <QLinearGradient>
#include <QPainter>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

// One box seen from above and to the right: top, side, front (back to front).
void addBox(ProgramIconDesign& design, QPointF frontTopLeft, double width, QColor colour)
{
    const QPointF depth(width * 0.45, -width * 0.3);
    const QPointF a = frontTopLeft, b = a + QPointF(width, 0);
    const QPointF c = b + QPointF(0, width), d = a + QPointF(0, width);
    design.faces.push_back({QPolygonF({a, a + depth, b + depth, b}), colour.lighter(135)});
    design.faces.push_back({QPolygonF({b, b + depth, c + depth, c}), colour.darker(150)});
    design.faces.push_back({QPolygonF({a, b, c, d}), colour});
}

std::string svgColour(const QColor& colour)
{
    return colour.name(QColor::HexRgb).toStdString();
}

std::string svgPoints(const QPolygonF& polygon)
{
    std::ostringstream points;
    for (const QPointF& point : polygon)
        points << (&point == &polygon.front() ? "" : " ") << point.x() << ',' << point.y();
    return points.str();
}

} // namespace

ProgramIconDesign programIconDesign()
{
    ProgramIconDesign design{QRectF(16, 16, 224, 224), 40, QColor(8, 20, 60), QColor(60, 110, 190), {},
                             QColor(20, 12, 4), 4};
    addBox(design, QPointF(118, 66), 76, QColor(235, 235, 225));  // a file behind
    addBox(design, QPointF(44, 104), 104, QColor(230, 176, 40));  // a folder in front
    return design;
}

QImage programIcon(int size)
{
    const ProgramIconDesign design = programIconDesign();
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / design.kSide, size / design.kSide);
    QLinearGradient sky(design.tile.topLeft(), design.tile.bottomLeft());
    sky.setColorAt(0, design.skyTop);
    sky.setColorAt(1, design.skyBottom);
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRoundedRect(design.tile, design.tileRadius, design.tileRadius);
    p.setPen(QPen(design.edge, design.edgeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const ProgramIconDesign::Face& face : design.faces) {
        p.setBrush(face.fill);
        p.drawPolygon(face.outline);
    }
    return icon;
}

std::string programIconSvg()
{
    const ProgramIconDesign design = programIconDesign();
    const QRectF& tile = design.tile;
    std::ostringstream svg;
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << design.kSide << "\" height=\"" << design.kSide
        << "\" viewBox=\"0 0 " << design.kSide << ' ' << design.kSide << "\">\n"
        << "  <defs>\n    <linearGradient id=\"sky\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">\n"
        << "      <stop offset=\"0\" stop-color=\"" << svgColour(design.skyTop) << "\"/>\n"
        << "      <stop offset=\"1\" stop-color=\"" << svgColour(design.skyBottom) << "\"/>\n"
        << "    </linearGradient>\n  </defs>\n"
        << "  <rect x=\"" << tile.x() << "\" y=\"" << tile.y() << "\" width=\"" << tile.width() << "\" height=\""
        << tile.height() << "\" rx=\"" << design.tileRadius << "\" fill=\"url(#sky)\"/>\n"
        << "  <g stroke=\"" << svgColour(design.edge) << "\" stroke-width=\"" << design.edgeWidth
        << "\" stroke-linejoin=\"round\">\n";
    for (const ProgramIconDesign::Face& face : design.faces)
        svg << "    <polygon points=\"" << svgPoints(face.outline) << "\" fill=\"" << svgColour(face.fill) << "\"/>\n";
    svg << "  </g>\n</svg>\n";
    return svg.str();
}

const std::vector<int>& programIconSizes()
{
    static const std::vector<int> sizes = {16, 22, 24, 32, 48, 64, 128, 256};
    return sizes;
}

void writeProgramIcons(const std::filesystem::path& iconsDir)
{
    const std::filesystem::path theme = iconsDir / "hicolor";
    for (int size : programIconSizes()) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        savePicture(programIcon(size), theme / folder / "apps" / "orvanto.png", "PNG");
    }
    const std::filesystem::path svgPath = theme / "scalable" / "apps" / "orvanto.svg";
    std::filesystem::create_directories(svgPath.parent_path());
    std::ofstream svg(svgPath, std::ios::binary);
    svg << programIconSvg();
    if (!svg.flush())
        throw std::runtime_error("cannot write " + svgPath.string());
}
