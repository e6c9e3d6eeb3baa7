#pragma once

#include <QColor>
#include <QImage>
#include <QPolygonF>
#include <QRectF>

#include <filesystem>
#include <string>
#include <vector>

// The program's own icon, one design in a 256 x 256 square drawn as PNGs of
// every size and written as SVG: a rounded tile of night sky with two boxes
// of the scene standing on it.
struct ProgramIconDesign {
    static constexpr double kSide = 256;
    QRectF tile;
    double tileRadius;
    QColor skyTop, skyBottom;
    struct Face {
        QPolygonF outline;
        QColor fill;
    };
    std::vector<Face> faces;  // back to front
    QColor edge;
    double edgeWidth;
};

ProgramIconDesign programIconDesign();
QImage programIcon(int size);  // size x size, transparent around the tile
std::string programIconSvg();

// The sizes of the hicolor theme's apps folders the icon is drawn at.
const std::vector<int>& programIconSizes();

// Writes hicolor/<n>x<n>/apps/orvanto.png for every size and
// hicolor/scalable/apps/orvanto.svg below iconsDir; throws
// std::runtime_error when it cannot.
void writeProgramIcons(const std::filesystem::path& iconsDir);
