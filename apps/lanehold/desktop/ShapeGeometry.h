#pragma once
// Outlines of the simple sprite shapes and the polygon work the painter needs, in the unit square
// of a picture: (0, 0) bottom-left, (1, 1) top-right. Plain geometry, no drawing.
#include <cmath>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace lanehold::desktop {

/// The outline of a shape, counter-clockwise, filling the unit square: "rect", "circle",
/// "ellipse", "triangle", "diamond", "roundrect", "dome" (flat-bottomed half ellipse), "capsule"
/// (round ends on the longer axis), "star" (five points, one up), "hexagon" (points left and
/// right), "teardrop" (round bottom, point up), "heart"; anything else is a rect. Every outline is
/// star-shaped about its vertex average (only "star" and "heart" are not convex). `aspect` is the
/// drawn width over height, so round parts stay round on a stretched picture. `corner` is a
/// roundrect's corner radius as fractions of the width and height (each held to a half); zero:
/// a fifth of the shorter side. A "circle" or "ellipse" has `ellipsePoints` points: 8, 16, 24 or
/// (anything else) 48.
std::vector<engine::Vec2> ShapeOutline(const std::string& shape, float aspect, engine::Vec2 corner = {},
                                       int ellipsePoints = 48);

/// The fewest points (8, 16, 24, else 48) an ellipse needs so that, `radius` pixels at its
/// widest, its outline strays no more than a quarter pixel from the curve.
int EllipsePointsFor(float radius);

/// The part of `subject` inside the convex polygon `clip` (Sutherland-Hodgman). `clip` must wind
/// counter-clockwise (positive area).
std::vector<engine::Vec2> ClipToConvex(const std::vector<engine::Vec2>& subject, const std::vector<engine::Vec2>& clip);

/// Twice the signed area: positive for a counter-clockwise polygon.
float SignedArea2(const std::vector<engine::Vec2>& polygon);

/// Appends the triangles of a fan around the polygon's first point, three points each.
void AppendFan(const std::vector<engine::Vec2>& polygon, std::vector<engine::Vec2>& triangles);

/// Appends the triangles of a fan around the polygon's vertex average: right for every outline
/// of ShapeOutline, convex or not.
void AppendCentreFan(const std::vector<engine::Vec2>& polygon, std::vector<engine::Vec2>& triangles);

/// Appends triangles covering an outline of ShapeOutline exactly once, all counter-clockwise. A
/// convex outline with an axis-aligned rectangle among its points starts with that rectangle's
/// two triangles, the rest in zigzag strips (slim triangles, so a rasteriser walking each
/// triangle's bounding box tests few pixels outside it); any other outline is the centre fan.
void AppendFill(const std::vector<engine::Vec2>& polygon, std::vector<engine::Vec2>& triangles);

/// The triangles of a band `width` wide just outside the polygon (either winding), its corners
/// mitred (a sharp corner's mitre is held to three widths).
std::vector<engine::Vec2> OutlineBand(const std::vector<engine::Vec2>& polygon, float width);

/// `p` moved to the nearest pixel corner (halves up). Backends fill triangles by different rules
/// (one cuts the corners to whole pixels, a GPU fills the pixels whose centres lie inside), and
/// a filled rectangle by a third; on a fractional edge they disagree by a pixel, so two shapes
/// meeting there show a hairline gap. Every rule fills the same pixels for corners on whole
/// pixels: the painter hands the backend nothing else.
inline engine::Vec2 SnapToPixel(engine::Vec2 p) { return {std::floor(p.x + 0.5f), std::floor(p.y + 0.5f)}; }

/// A rectangle of whole pixels.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const PixelRect&) const = default;
};

/// Non-overlapping pieces of `area` that lie inside at least one of `masks` (`inside`), or
/// inside none of them.
std::vector<PixelRect> MaskPieces(const std::vector<PixelRect>& masks, bool inside, PixelRect area);

}  // namespace lanehold::desktop
