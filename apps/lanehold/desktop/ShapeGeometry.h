#pragma once
// Outlines of the simple sprite shapes and the polygon work the painter needs, in the unit square
// of a picture: (0, 0) bottom-left, (1, 1) top-right. Plain geometry, no drawing.
#include <string>
#include <vector>

#include "engine/Math.h"

namespace lanehold::desktop {

/// The convex outline of a shape ("rect", "circle", "ellipse", "triangle", "diamond",
/// "roundrect"; anything else is a rect), counter-clockwise. `aspect` is the drawn width over
/// height, so round corners stay round on a stretched picture.
std::vector<engine::Vec2> ShapeOutline(const std::string& shape, float aspect);

/// The part of `subject` inside the convex counter-clockwise polygon `clip` (Sutherland-Hodgman).
std::vector<engine::Vec2> ClipToConvex(const std::vector<engine::Vec2>& subject, const std::vector<engine::Vec2>& clip);

/// Appends the triangles of a fan around the polygon's first point, three points each.
void AppendFan(const std::vector<engine::Vec2>& polygon, std::vector<engine::Vec2>& triangles);

}  // namespace lanehold::desktop
