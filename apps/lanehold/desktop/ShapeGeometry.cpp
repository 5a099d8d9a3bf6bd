#include "ShapeGeometry.h"

#include <algorithm>
#include <cmath>

namespace lanehold::desktop {

using engine::Vec2;

namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr int kEllipseSegments = 48;
constexpr int kCornerSegments = 6;
constexpr float kCornerFraction = 0.2f;  // of the shorter side

float Cross(Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }
}  // namespace

std::vector<Vec2> ShapeOutline(const std::string& shape, float aspect) {
  if (shape == "circle" || shape == "ellipse") {
    std::vector<Vec2> out;
    for (int i = 0; i < kEllipseSegments; ++i) {
      float a = 2 * kPi * float(i) / kEllipseSegments;
      out.push_back({0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    return out;
  }
  if (shape == "triangle") return {{0, 0}, {1, 0}, {0.5f, 1}};
  if (shape == "diamond") return {{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}};
  if (shape == "roundrect") {
    aspect = aspect > 0 ? aspect : 1;
    // The radius is a fraction of the shorter side, in each axis's unit.
    float rx = aspect >= 1 ? kCornerFraction / aspect : kCornerFraction;
    float ry = aspect >= 1 ? kCornerFraction : kCornerFraction * aspect;
    const Vec2 centres[4] = {{1 - rx, ry}, {1 - rx, 1 - ry}, {rx, 1 - ry}, {rx, ry}};
    std::vector<Vec2> out;
    for (int k = 0; k < 4; ++k) {
      float start = -kPi / 2 + float(k) * kPi / 2;  // lower-right corner first, counter-clockwise
      for (int i = 0; i <= kCornerSegments; ++i) {
        float a = start + kPi / 2 * float(i) / kCornerSegments;
        out.push_back({centres[k].x + rx * std::cos(a), centres[k].y + ry * std::sin(a)});
      }
    }
    return out;
  }
  return {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
}

std::vector<Vec2> ClipToConvex(const std::vector<Vec2>& subject, const std::vector<Vec2>& clip) {
  std::vector<Vec2> out = subject;
  for (std::size_t e = 0; e < clip.size() && !out.empty(); ++e) {
    Vec2 a = clip[e], b = clip[(e + 1) % clip.size()];
    std::vector<Vec2> in;
    in.swap(out);
    for (std::size_t i = 0; i < in.size(); ++i) {
      Vec2 p = in[i], q = in[(i + 1) % in.size()];
      float cp = Cross(a, b, p), cq = Cross(a, b, q);
      if (cp >= 0) out.push_back(p);
      if ((cp >= 0) != (cq >= 0)) {
        float t = cp / (cp - cq);
        out.push_back(p + (q - p) * t);
      }
    }
  }
  return out;
}

void AppendFan(const std::vector<Vec2>& polygon, std::vector<Vec2>& triangles) {
  for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
    triangles.push_back(polygon[0]);
    triangles.push_back(polygon[i]);
    triangles.push_back(polygon[i + 1]);
  }
}

}  // namespace lanehold::desktop
