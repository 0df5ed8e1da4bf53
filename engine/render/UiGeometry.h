#pragma once
// The part of an image that a fill shows, as a polygon in the image's unit square
// (0..1 on both axes, origin at the bottom-left corner, y up).
#include <vector>

#include "engine/scene/Math.h"
#include "engine/ui/Image.h"

namespace eng {

// Horizontal and vertical fills give the four corners of the kept strip. Radial fills give the
// turning point first, then the edge points in the order of the sweep, so the polygon is a fan
// around its first point. An empty fill gives no points.
//   Radial360: turns about the centre, starting from the bottom (origin 0), right (1), top (2)
//              or left (3) edge.
//   Radial180: turns about the middle of the bottom (0), left (1), top (2) or right (3) edge.
//   Radial90:  turns about the bottom-left (0), top-left (1), top-right (2) or bottom-right (3)
//              corner.
void FillPolygon(FillMethod method, int origin, bool clockwise, float amount, std::vector<Vector2>& out);

}  // namespace eng
