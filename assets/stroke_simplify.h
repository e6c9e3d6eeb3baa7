#pragma once

#include "hershey_font.h"

#include <vector>

// Thins the strokes out step by step, always taking the cheapest step: drop an
// inner point (cost: its distance from the line joining its neighbours, so
// nearly collinear runs merge first) or drop a lone segment (cost: its
// length). Steps cheaper than tolerance are always taken; dearer ones only
// while more than maxSegments segments remain.
std::vector<Polyline> simplifyStrokes(std::vector<Polyline> strokes, int maxSegments, double tolerance);
