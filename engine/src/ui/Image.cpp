/*
 * Computes the polygon that an image covers in its rectangle. FillPolygon handles the full, empty
 * and straight cuts itself and leaves the circular sweep to RadialFill, which joins the centre,
 * two boundary points and the corners between them.
 */
#include "engine/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Where a ray from the centre of `r` at `degrees` leaves the rectangle.
Vec2 BoundaryPoint(const Rect& r, float degrees) {
  Vec2 c = r.center();
  Vec2 d{std::cos(degrees * kDeg2Rad), std::sin(degrees * kDeg2Rad)};
  float hw = r.width / 2, hh = r.height / 2;
  // The nearer side ends the ray. The huge fallback avoids dividing by almost zero: at 0 degrees
  // in a 100 by 50 rectangle, t is min(50, 1e30) = 50.
  float t = std::min(std::abs(d.x) > 1e-6f ? hw / std::abs(d.x) : 1e30f, std::abs(d.y) > 1e-6f ? hh / std::abs(d.y) : 1e30f);
  return c + d * t;
}

float Wrap360(float a) {
  // fmod keeps the sign, so -45 stays -45 and becomes 315 below.
  a = std::fmod(a, 360.f);
  return a < 0 ? a + 360.f : a;
}

std::vector<Vec2> RadialFill(const Rect& r, float amount, int origin, bool clockwise) {
  static const float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
  float start = kStart[std::clamp(origin, 0, 3)];
  float sweep = amount * 360.f;
  float dir = clockwise ? -1.f : 1.f;
  // Corners passed on the way, by how far into the sweep they lie.
  std::vector<std::pair<float, Vec2>> corners;
  Vec2 c = r.center();
  for (Vec2 k : {r.min(), Vec2{r.x + r.width, r.y}, r.max(), Vec2{r.x, r.y + r.height}}) {
    float angle = std::atan2(k.y - c.y, k.x - c.x) * kRad2Deg;
    float into = Wrap360((angle - start) * dir);
    // For a square with origin 0, clockwise and half filled, the sweep is 180 from -90. The bottom
    // left corner lies 45 into it and the top left 135, so both are kept; the right corners, at
    // 225 and 315, are not.
    if (into > 0 && into < sweep) corners.push_back({into, k});
  }
  std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Vec2> poly{c, BoundaryPoint(r, start)};
  for (auto& [into, k] : corners) poly.push_back(k);
  poly.push_back(BoundaryPoint(r, start + dir * sweep));
  // A clockwise sweep is turned round to give the same winding as the boxes, with the centre still
  // first.
  if (clockwise) std::reverse(poly.begin() + 1, poly.end());
  return poly;
}
}  // namespace

void Image::Fields(FieldList<Image>& f) {
  f("sprite", &Image::sprite).Optional();
  f("type", &Image::type).Optional();
  f("fillMethod", &Image::fillMethod).Optional();
  f("fillAmount", &Image::fillAmount).Optional();
  f("fillOrigin", &Image::fillOrigin).Optional();
  f("fillClockwise", &Image::fillClockwise).Optional();
  f("preserveAspect", &Image::preserveAspect).Optional();
}

std::vector<Vec2> Image::FillPolygon(const Rect& r) const {
  auto box = [](float x0, float y0, float x1, float y1) {
    return std::vector<Vec2>{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  };
  float a = type == ImageType::Filled ? Clamp01(fillAmount) : 1.f;
  if (a <= 0) return {};
  float x1 = r.x + r.width, y1 = r.y + r.height;
  if (a >= 1) return box(r.x, r.y, x1, y1);
  switch (fillMethod) {
    case FillMethod::Horizontal:
      // Origin 1 fills from the right: at a width of 200 and an amount of 0.25, the box starts 150
      // from the left edge.
      return fillOrigin == 1 ? box(x1 - r.width * a, r.y, x1, y1) : box(r.x, r.y, r.x + r.width * a, y1);
    case FillMethod::Vertical:
      return fillOrigin == 1 ? box(r.x, y1 - r.height * a, x1, y1) : box(r.x, r.y, x1, r.y + r.height * a);
    case FillMethod::Radial360:
      return RadialFill(r, a, fillOrigin, fillClockwise);
  }
  return {};
}

LH_REGISTER_COMPONENT(Image);

}  // namespace engine
