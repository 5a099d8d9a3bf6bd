/*
 * Maps points between the world, the viewport (0 to 1 across the view) and screen pixels for an
 * orthographic camera, and finds the main camera. The screen conversions are built on the viewport
 * ones, which read the camera's position, its orthographicSize and the current Screen size at each
 * call, so nothing has to be refreshed after a change. The transform's rotation and scale play no
 * part in them.
 */
#include "engine/Camera.h"

#include <optional>

#include "engine/Input.h"
#include "engine/Script.h"
#include "engine/World.h"

namespace engine {

LH_REGISTER_COMPONENT(Camera);

namespace {
// Scripted steps aim world points through the main camera.
const bool kHooked = [] {
  // No main camera gives an empty result, which a caller can tell from a point at the screen's
  // corner.
  ScriptHooks::worldToScreen = [](Vec3 world) -> std::optional<Vec2> {
    Camera* cam = Camera::main();
    if (!cam) return std::nullopt;
    return cam->WorldToScreenPoint(world).xy();
  };
  return true;
}();
}  // namespace

void Camera::Fields(FieldList<Camera>& f) {
  f("orthographicSize", &Camera::orthographicSize).Optional();
  f("backgroundColor", &Camera::backgroundColor).Optional();
}

namespace {
// Depth-first in scene order, as FindGameObjectsWithTag lists the tagged objects, stopping at the
// first: this runs for every corner of every world-space element hit-tested in a frame.
Camera* FirstMainCamera(const GameObject& g) {
  // Prunes the whole subtree under an inactive object, or where the kind flags rule out a camera.
  if (!g.activeSelf() || !g.SubtreeMayHold(Camera::kSubtreeKind)) return nullptr;
  // A tagged object without a usable camera does not end the search: it goes on into the children.
  if (g.tag == "MainCamera" && !g.destroyPending())
    for (Camera* c : g.GetComponents<Camera>())
      if (c->isActiveAndEnabled() && !c->destroyPending()) return c;
  for (auto& ch : g.children())
    if (Camera* c = FirstMainCamera(*ch)) return c;
  return nullptr;
}
}  // namespace

Camera* Camera::main() {
  World* w = World::CurrentOrNull();
  if (!w) return nullptr;
  for (auto& root : w->roots())
    if (Camera* c = FirstMainCamera(*root)) return c;
  return nullptr;
}

float Camera::aspect() const {
  return Screen::height > 0 ? float(Screen::width) / float(Screen::height) : 1.f;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  Vec3 eye = transform().position();
  float halfH = orthographicSize, halfW = orthographicSize * aspect();
  // orthographicSize is half the height of the view: with size 5 and the eye at y 0, world y 5
  // gives 5 / 10 + 0.5 = 1, the edge. A view of no extent gives the middle instead of a division
  // by zero.
  float vx = halfW != 0 ? (world.x - eye.x) / (2 * halfW) + 0.5f : 0.5f;
  float vy = halfH != 0 ? (world.y - eye.y) / (2 * halfH) + 0.5f : 0.5f;
  return {vx, vy, world.z - eye.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  Vec3 eye = transform().position();
  float halfH = orthographicSize, halfW = orthographicSize * aspect();
  return {eye.x + (viewport.x - 0.5f) * 2 * halfW, eye.y + (viewport.y - 0.5f) * 2 * halfH, eye.z + viewport.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  Vec3 v = WorldToViewportPoint(world);
  return {v.x * float(Screen::width), v.y * float(Screen::height), v.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  float w = float(Screen::width), h = float(Screen::height);
  return ViewportToWorldPoint({w > 0 ? screen.x / w : 0.5f, h > 0 ? screen.y / h : 0.5f, screen.z});
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  Ray r;
  r.origin = ScreenToWorldPoint(Vec3(screen));
  r.direction = {0, 0, 1};
  return r;
}

// The dynamic_cast lets classes derived from Camera count too.
const detail::SubtreeKinds Camera::kSubtreeKind =
    detail::RegisterSubtreeKind([](const Component& c) { return dynamic_cast<const Camera*>(&c) != nullptr; });

}  // namespace engine
