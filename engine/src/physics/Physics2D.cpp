/*
 * Answers ray and line queries against the colliders of the current Physics2DSystem. The planar
 * queries normalize their direction and test one collider at a time, first by bounds and then by
 * exact outline, while the 3D ray is met with each collider's own z plane instead. Both ways
 * gather hits into a list sorted by distance, and the single-hit queries take its front. Nothing
 * is kept between calls, and without a current system the result is empty.
 */
#include "engine/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/Collider2D.h"
#include "physics/Physics2DSystem.h"

namespace engine {

namespace {

// Where a segment from `p` along unit `d` (length `len`) first meets the shape: t along it
// and the outward normal there. A start inside gives t = 0 and the normal against the ray.
bool CastShape(const ColliderShape& s, Vec2 p, Vec2 d, float len, float& t, Vec2& normal) {
  if (s.empty) return false;
  if (s.Contains(p)) {
    t = 0;
    normal = -d;
    return true;
  }
  // A zero direction never leaves its start, so only the containment test above can report a hit
  // for it.
  if (d == Vec2{}) return false;
  if (s.circle) {
    Vec2 m = p - s.center;
    float b = Vec2::Dot(m, d);
    float c = Vec2::Dot(m, m) - s.radius * s.radius;
    if (b > 0) return false;  // outside and pointing away
    // Solves |m + d*t| = radius for the smaller root. From (-5, 0) along (1, 0) to a unit circle
    // at the origin, b = -5, c = 24 and disc = 1, so t = 4 and the normal is (-1, 0).
    float disc = b * b - c;
    if (disc < 0) return false;
    t = std::max(0.f, -b - std::sqrt(disc));
    if (t > len) return false;
    normal = (p + d * t - s.center).Normalized();
    return true;
  }
  // Clip the segment against each edge's half-plane (corners counter-clockwise).
  float lower = 0, upper = len;
  // The edge that last raised `lower`: the segment enters the box through it, so it supplies the
  // normal.
  int entering = -1;
  for (int i = 0; i < 4; ++i) {
    Vec2 a = s.corners[i], e = s.corners[(i + 1) % 4] - a;
    Vec2 n = Vec2{e.y, -e.x}.Normalized();
    // `n` points outward, so a negative `num` puts the start outside this edge. A negative `den`
    // means the ray crosses inward and can only raise `lower`; a positive one means it leaves and
    // can only reduce `upper`. For a box from (0, 0) to (2, 2) and a ray from (-3, 1) along (1,
    // 0), the left edge gives -3 / -1 = 3 and the right edge 5 / 1 = 5, so the hit is at t = 3.
    float num = Vec2::Dot(n, a - p);
    float den = Vec2::Dot(n, d);
    // Parallel to this edge, the ray stays on one side of it: outside is a miss, inside leaves the
    // range as it was.
    if (den == 0) {
      if (num < 0) return false;
      continue;
    }
    float ti = num / den;
    if (den < 0) {
      if (ti > lower) { lower = ti; entering = i; }
    } else if (ti < upper) {
      upper = ti;
    }
    if (upper < lower) return false;
  }
  if (entering < 0) return false;
  Vec2 e = s.corners[(entering + 1) % 4] - s.corners[entering];
  t = lower;
  normal = Vec2{e.y, -e.x}.Normalized();
  return true;
}

void SortHits(std::vector<RaycastHit2D>& hits) {
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
    return a.distance < b.distance;
  });  // equal distances keep creation order, the order of the snapshot
}

// The hit of one collider by a ray from `origin` along unit `d`, added to `hits`.
void CastOne(const Physics2DSystem::Entry& e, Vec2 origin, Vec2 d, float distance, std::vector<RaycastHit2D>& hits) {
  const ColliderShape& s = e.shape;
  // Cheap rejection on the bounds of the whole segment.
  if (std::isfinite(distance)) {
    // Computed only for a finite distance: an infinite one times a zero component of `d` would be
    // NaN.
    Vec2 end = origin + d * distance;
    if (std::max(origin.x, end.x) < s.min.x || std::min(origin.x, end.x) > s.max.x ||
        std::max(origin.y, end.y) < s.min.y || std::min(origin.y, end.y) > s.max.y)
      return;
  }
  float t;
  Vec2 n;
  if (!CastShape(s, origin, d, distance, t, n)) return;
  RaycastHit2D h;
  h.collider = e.collider;
  h.point = origin + d * t;
  h.normal = n;
  h.distance = t;
  // Stays 0 for an infinite or zero distance, where the division would have no useful result. A
  // hit at 3 of 12 gives 0.25.
  h.fraction = std::isfinite(distance) && distance > 0 ? t / distance : 0;
  hits.push_back(h);
}

std::vector<RaycastHit2D> Cast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  std::vector<RaycastHit2D> hits;
  Physics2DSystem* phys = Physics2DSystem::Current();
  // Written as a negation so that a NaN distance is turned away along with negative ones.
  if (!phys || !(distance >= 0)) return hits;
  Vec2 d = direction.Normalized();
  phys->ForEachTakingPart(layerMask, [&](const Physics2DSystem::Entry& e) { CastOne(e, origin, d, distance, hits); });
  SortHits(hits);
  return hits;
}

std::vector<RaycastHit2D> CastAmong(Vec2 origin, Vec2 direction, float distance, int layerMask,
                                    const std::vector<GameObject*>& objects) {
  std::vector<RaycastHit2D> hits;
  Physics2DSystem* phys = Physics2DSystem::Current();
  if (!phys || !(distance >= 0)) return hits;
  Vec2 d = direction.Normalized();
  // TakingPartOf returns its entries by instance id without duplicates, so an object listed twice
  // still yields one hit per collider.
  for (auto& e : phys->TakingPartOf(objects, layerMask)) CastOne(e, origin, d, distance, hits);
  SortHits(hits);
  return hits;
}

RaycastHit2D First(const std::vector<RaycastHit2D>& hits) { return hits.empty() ? RaycastHit2D{} : hits.front(); }

}  // namespace

GameObject* RaycastHit2D::gameObject() const {
  Collider2D* c = collider.get();
  return c ? &c->gameObject() : nullptr;
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  return First(Cast(origin, direction, distance, layerMask));
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  return Cast(origin, direction, distance, layerMask);
}

std::vector<RaycastHit2D> Physics2D::RaycastAllTowards(Vec2 from, Vec2 to, float maxDistance, int layerMask) {
  Vec2 d = to - from;
  // `to` sets only the direction: with a maxDistance of 10, colliders beyond it are still hit.
  // Points no more than 1e-5 apart are treated as having no direction.
  return Cast(from, d.Length() <= 1e-5f ? Vec2{} : d, maxDistance, layerMask);
}

std::vector<RaycastHit2D> Physics2D::RaycastAllTowards(Vec2 from, Vec2 to, float maxDistance, int layerMask,
                                                     const std::vector<GameObject*>& objects) {
  Vec2 d = to - from;
  return CastAmong(from, d.Length() <= 1e-5f ? Vec2{} : d, maxDistance, layerMask, objects);
}

std::vector<RaycastHit2D> Physics2D::LinecastAll(Vec2 start, Vec2 end, int layerMask) {
  Vec2 d = end - start;
  // The distance is the segment's own length, so a hit's fraction runs from 0 at `start` to 1 at
  // `end`.
  return Cast(start, d, d.Length(), layerMask);
}

RaycastHit2D Physics2D::Linecast(Vec2 start, Vec2 end, int layerMask) { return First(LinecastAll(start, end, layerMask)); }

std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(const Ray& ray, float distance, int layerMask) {
  std::vector<RaycastHit2D> hits;
  Physics2DSystem* phys = Physics2DSystem::Current();
  Vec3 dir = ray.direction.Normalized();
  if (!phys || std::fabs(dir.z) < 1e-6f) return hits;  // a ray along the plane meets no plane
  phys->ForEachTakingPart(layerMask, [&](const Physics2DSystem::Entry& e) {
    // Distance along the 3D ray to the collider's plane: from z = -10 with dir.z = 0.5, a collider
    // at z = 0 is met at t = 20.
    float t = (e.shape.z - ray.origin.z) / dir.z;
    if (t < 0 || t > distance) return;
    Vec2 p = (ray.origin + dir * t).xy();
    if (!e.shape.Contains(p)) return;
    RaycastHit2D h;
    h.collider = e.collider;
    h.point = p;
    // Only the planar part of the reversed direction, so it is generally shorter than a unit
    // vector, and zero for a ray perpendicular to the plane.
    h.normal = -dir.xy();
    h.distance = t;
    h.fraction = std::isfinite(distance) && distance > 0 ? t / distance : 0;
    hits.push_back(h);
  });
  SortHits(hits);
  return hits;
}

RaycastHit2D Physics2D::GetRayIntersection(const Ray& ray, float distance, int layerMask) {
  return First(GetRayIntersectionAll(ray, distance, layerMask));
}

}  // namespace engine
