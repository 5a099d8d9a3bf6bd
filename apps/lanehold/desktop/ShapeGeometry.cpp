#include "ShapeGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lanehold::desktop {

using engine::Vec2;

namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr int kEllipseSegments = 48;
constexpr float kEllipseStray = 0.25f;  // pixels a small ellipse's outline may stray from the curve
constexpr int kCornerSegments = 6;
constexpr float kCornerFraction = 0.2f;  // of the shorter side
constexpr float kStarInner = 0.4f;       // inner radius over outer
constexpr float kMitreLimit = 3;         // widths

float Cross(Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// A cosine or sine at a quarter turn is exactly 0, so that arcs end on the straight edges they
// meet (see InscribedRect).
float Snap(float v) { return std::abs(v) < 1e-6f ? 0.f : v; }

// Points of an arc of the ellipse centred at `c`, from angle a0 to a1 (radians), both included.
void AppendArc(std::vector<Vec2>& out, Vec2 c, Vec2 radius, float a0, float a1, int segments) {
  for (int i = 0; i <= segments; ++i) {
    float a = a0 + (a1 - a0) * float(i) / float(segments);
    out.push_back({c.x + radius.x * Snap(std::cos(a)), c.y + radius.y * Snap(std::sin(a))});
  }
}

// Points 0, 1, ..., n-1 of a convex polygon alternately from both sides of point 0, as
// counter-clockwise triangles.
void AppendStrip(const std::vector<Vec2>& polygon, std::vector<Vec2>& triangles) {
  std::size_t n = polygon.size();
  if (n < 3) return;
  std::size_t fwd = 1, back = n - 1;
  Vec2 a = polygon[0], b = polygon[fwd++];
  for (std::size_t k = 0; fwd <= back; ++k) {
    Vec2 c = polygon[k % 2 ? fwd++ : back--];
    if (k % 2) triangles.insert(triangles.end(), {a, c, b});
    else triangles.insert(triangles.end(), {a, b, c});
    a = b;
    b = c;
  }
}

// The largest axis-aligned rectangle whose four corners are points of the polygon (exactly
// equal), as their indices in the polygon's order; false when there is none.
bool InscribedRect(const std::vector<Vec2>& p, std::array<std::size_t, 4>& corners) {
  auto indexOf = [&](Vec2 v) {
    auto it = std::find(p.begin(), p.end(), v);
    return it == p.end() ? p.size() : std::size_t(it - p.begin());
  };
  float best = 0;
  for (std::size_t i = 0; i < p.size(); ++i)
    for (std::size_t j = 0; j < p.size(); ++j) {
      Vec2 lo = p[i], hi = p[j];
      float area = (hi.x - lo.x) * (hi.y - lo.y);
      if (!(hi.x > lo.x && hi.y > lo.y) || area <= best) continue;
      std::size_t a = indexOf({hi.x, lo.y}), b = indexOf({lo.x, hi.y});
      if (a == p.size() || b == p.size()) continue;
      best = area;
      corners = {i, a, j, b};
    }
  if (best <= 0) return false;
  std::sort(corners.begin(), corners.end());
  return true;
}

// Stretches points to fill the unit square exactly.
std::vector<Vec2> FillBox(std::vector<Vec2> pts) {
  Vec2 lo = pts[0], hi = pts[0];
  for (Vec2 p : pts) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  for (Vec2& p : pts) p = {(p.x - lo.x) / (hi.x - lo.x), (p.y - lo.y) / (hi.y - lo.y)};
  return pts;
}

std::vector<Vec2> Ellipse(int points) {
  // One quarter mirrored into the others, so that mirrored points match exactly.
  const int q = points / 4;
  std::vector<Vec2> quarter(std::size_t(q + 1));
  for (int m = 0; m <= q; ++m) {
    float a = kPi / 2 * float(m) / float(q);
    quarter[std::size_t(m)] = {Snap(std::cos(a)), Snap(std::sin(a))};
  }
  std::vector<Vec2> out;
  for (int k = 0; k < q; ++k) out.push_back(quarter[std::size_t(k)]);
  for (int k = 0; k < q; ++k) out.push_back({-quarter[std::size_t(q - k)].x, quarter[std::size_t(q - k)].y});
  for (int k = 0; k < q; ++k) out.push_back({-quarter[std::size_t(k)].x, -quarter[std::size_t(k)].y});
  for (int k = 0; k < q; ++k) out.push_back({quarter[std::size_t(q - k)].x, -quarter[std::size_t(q - k)].y});
  for (Vec2& p : out) p = {0.5f + 0.5f * p.x, 0.5f + 0.5f * p.y};
  return out;
}

std::vector<Vec2> RoundRect(float aspect, Vec2 corner) {
  // By default the radius is a fraction of the shorter side, in each axis's unit.
  float rx = aspect >= 1 ? kCornerFraction / aspect : kCornerFraction;
  float ry = aspect >= 1 ? kCornerFraction : kCornerFraction * aspect;
  int segments = kCornerSegments;
  if (corner.x > 0 && corner.y > 0) {
    // A given radius is a large board's: its corners as fine as a circle's quarter.
    rx = std::min(corner.x, 0.5f);
    ry = std::min(corner.y, 0.5f);
    segments = kEllipseSegments / 4;
  }
  const Vec2 centres[4] = {{1 - rx, ry}, {1 - rx, 1 - ry}, {rx, 1 - ry}, {rx, ry}};
  std::vector<Vec2> out;
  for (int k = 0; k < 4; ++k) {
    float start = -kPi / 2 + float(k) * kPi / 2;  // lower-right corner first, counter-clockwise
    AppendArc(out, centres[k], {rx, ry}, start, start + kPi / 2, segments);
  }
  return out;
}

std::vector<Vec2> Capsule(float aspect) {
  std::vector<Vec2> out;
  int half = kEllipseSegments / 2;
  if (aspect >= 1) {  // round ends left and right, radius half the height
    float rx = 0.5f / aspect;
    AppendArc(out, {1 - rx, 0.5f}, {rx, 0.5f}, -kPi / 2, kPi / 2, half);
    AppendArc(out, {rx, 0.5f}, {rx, 0.5f}, kPi / 2, 3 * kPi / 2, half);
  } else {  // round ends top and bottom
    float ry = 0.5f * aspect;
    AppendArc(out, {0.5f, 1 - ry}, {0.5f, ry}, 0, kPi, half);
    AppendArc(out, {0.5f, ry}, {0.5f, ry}, kPi, 2 * kPi, half);
  }
  return out;
}

std::vector<Vec2> Star() {
  std::vector<Vec2> out;
  for (int i = 0; i < 10; ++i) {
    float a = kPi / 2 + float(i) * kPi / 5;
    float r = i % 2 ? kStarInner : 1.f;
    out.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return FillBox(out);
}

std::vector<Vec2> Teardrop() {
  // A round bottom of radius ry (height units) and the two lines tangent to it from the top point.
  const float ry = 0.35f;
  float reach = (1 - ry) / ry;  // the top point's distance from the centre, in radii
  float side = std::acos(1 / reach);
  std::vector<Vec2> out{{0.5f, 1}};
  AppendArc(out, {0.5f, ry}, {0.5f, ry}, kPi / 2 + side, kPi / 2 - side + 2 * kPi, kEllipseSegments);
  return FillBox(out);
}

std::vector<Vec2> Heart() {
  std::vector<Vec2> out;
  for (int i = 0; i < kEllipseSegments; ++i) {
    float t = 2 * kPi * float(i) / kEllipseSegments;  // counter-clockwise from the top notch
    float s = std::sin(t);
    out.push_back({-16 * s * s * s, 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t)});
  }
  return FillBox(out);
}
}  // namespace

int EllipsePointsFor(float radius) {
  // A chord of an N-gon strays radius * (1 - cos(pi / N)) from the curve.
  for (int n : {8, 16, 24})
    if (radius * (1 - std::cos(kPi / float(n))) <= kEllipseStray) return n;
  return kEllipseSegments;
}

std::vector<Vec2> ShapeOutline(const std::string& shape, float aspect, Vec2 corner, int ellipsePoints) {
  aspect = aspect > 0 ? aspect : 1;
  if (shape == "circle" || shape == "ellipse")
    return Ellipse(ellipsePoints == 8 || ellipsePoints == 16 || ellipsePoints == 24 ? ellipsePoints : kEllipseSegments);
  if (shape == "triangle") return {{0, 0}, {1, 0}, {0.5f, 1}};
  if (shape == "diamond") return {{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}};
  if (shape == "roundrect") return RoundRect(aspect, corner);
  if (shape == "dome") {
    std::vector<Vec2> out;
    AppendArc(out, {0.5f, 0}, {0.5f, 1}, 0, kPi, kEllipseSegments / 2);
    return out;
  }
  if (shape == "capsule") return Capsule(aspect);
  if (shape == "star") return Star();
  if (shape == "hexagon") return {{0.25f, 0}, {0.75f, 0}, {1, 0.5f}, {0.75f, 1}, {0.25f, 1}, {0, 0.5f}};
  if (shape == "teardrop") return Teardrop();
  if (shape == "heart") return Heart();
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

float SignedArea2(const std::vector<Vec2>& polygon) {
  float sum = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    sum += a.x * b.y - b.x * a.y;
  }
  return sum;
}

void AppendFan(const std::vector<Vec2>& polygon, std::vector<Vec2>& triangles) {
  for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
    triangles.push_back(polygon[0]);
    triangles.push_back(polygon[i]);
    triangles.push_back(polygon[i + 1]);
  }
}

void AppendCentreFan(const std::vector<Vec2>& polygon, std::vector<Vec2>& triangles) {
  if (polygon.size() < 3) return;
  Vec2 c{0, 0};
  for (Vec2 p : polygon) c = c + p;
  c = c * (1.f / float(polygon.size()));
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    triangles.push_back(c);
    triangles.push_back(polygon[i]);
    triangles.push_back(polygon[(i + 1) % polygon.size()]);
  }
}

void AppendFill(const std::vector<Vec2>& polygon, std::vector<Vec2>& triangles) {
  std::size_t n = polygon.size();
  if (n < 3) return;
  for (std::size_t i = 0; i < n; ++i)
    if (Cross(polygon[i], polygon[(i + 1) % n], polygon[(i + 2) % n]) < -1e-6f) {
      AppendCentreFan(polygon, triangles);
      return;
    }
  // The largest rectangle inside comes first as two triangles (drawn as one filled rectangle
  // when it stays axis-aligned on screen), then the pieces around it, each cut off by one of its
  // sides, as strips.
  std::array<std::size_t, 4> c;
  if (!InscribedRect(polygon, c)) {
    AppendStrip(polygon, triangles);
    return;
  }
  triangles.insert(triangles.end(), {polygon[c[0]], polygon[c[1]], polygon[c[2]], polygon[c[0]], polygon[c[2]], polygon[c[3]]});
  std::vector<Vec2> piece;
  for (std::size_t k = 0; k < 4; ++k) {
    piece.clear();
    for (std::size_t i = c[k];; i = (i + 1) % n) {
      piece.push_back(polygon[i]);
      if (i == c[(k + 1) % 4]) break;
    }
    AppendStrip(piece, triangles);
  }
}

std::vector<Vec2> OutlineBand(const std::vector<Vec2>& polygon, float width) {
  std::vector<Vec2> tris;
  std::size_t n = polygon.size();
  if (n < 3 || width <= 0) return tris;
  float side = SignedArea2(polygon) >= 0 ? 1.f : -1.f;  // outward is right of a counter-clockwise edge
  auto outward = [&](Vec2 a, Vec2 b) {
    Vec2 d = b - a;
    float len = d.Length();
    return len > 0 ? Vec2{d.y, -d.x} * (side / len) : Vec2{0, 0};
  };
  std::vector<Vec2> outer(n);
  for (std::size_t i = 0; i < n; ++i) {
    Vec2 prev = polygon[(i + n - 1) % n], p = polygon[i], next = polygon[(i + 1) % n];
    Vec2 n1 = outward(prev, p), n2 = outward(p, next), m = n1 + n2;
    float len = m.Length();
    if (len < 1e-6f) { outer[i] = p + n2 * width; continue; }
    m = m * (1 / len);
    float cosHalf = m.x * n2.x + m.y * n2.y;
    float reach = cosHalf > 1.f / kMitreLimit ? width / cosHalf : width * kMitreLimit;
    outer[i] = p + m * reach;
  }
  for (std::size_t i = 0; i < n; ++i) {
    std::size_t j = (i + 1) % n;
    tris.insert(tris.end(), {polygon[i], polygon[j], outer[j], polygon[i], outer[j], outer[i]});
  }
  return tris;
}

std::vector<PixelRect> MaskPieces(const std::vector<PixelRect>& masks, bool inside, PixelRect area) {
  // Cut the area along every mask edge; each cell of that grid is wholly in or out of each mask.
  std::vector<int> xs{area.x, area.x + area.w}, ys{area.y, area.y + area.h};
  for (const PixelRect& m : masks) {
    xs.insert(xs.end(), {std::clamp(m.x, area.x, area.x + area.w), std::clamp(m.x + m.w, area.x, area.x + area.w)});
    ys.insert(ys.end(), {std::clamp(m.y, area.y, area.y + area.h), std::clamp(m.y + m.h, area.y, area.y + area.h)});
  }
  for (auto* v : {&xs, &ys}) {
    std::sort(v->begin(), v->end());
    v->erase(std::unique(v->begin(), v->end()), v->end());
  }
  std::vector<PixelRect> out;
  for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
    int run = -1;  // first column of the current run of wanted cells in this row
    for (std::size_t i = 0; i < xs.size(); ++i) {  // the last pass only closes a run
      bool want = false;
      if (i + 1 < xs.size()) {
        bool covered = false;
        for (const PixelRect& m : masks)
          covered = covered || (m.x <= xs[i] && xs[i + 1] <= m.x + m.w && m.y <= ys[j] && ys[j + 1] <= m.y + m.h);
        want = covered == inside;
      }
      if (want && run < 0) run = int(i);
      if (!want && run >= 0) {
        out.push_back({xs[std::size_t(run)], ys[j], xs[i] - xs[std::size_t(run)], ys[j + 1] - ys[j]});
        run = -1;
      }
    }
  }
  return out;
}

}  // namespace lanehold::desktop
