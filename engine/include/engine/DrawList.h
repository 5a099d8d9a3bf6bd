#pragma once
/// The draw order of a world: every visible renderer, back to front, with the sprite masks that
/// act on it. Backends draw from this list and nothing else decides the order.
#include <vector>

namespace engine {

class Renderer;
class SpriteMask;
class World;

struct DrawItem {
  Renderer* renderer = nullptr;
  /// The active masks whose range holds the renderer (empty when its mask interaction is None).
  std::vector<SpriteMask*> masks;
};

struct DrawList {
  /// Back to front: sorting layer, order, larger z first, then scene order.
  static std::vector<DrawItem> Build(const World& world);
};

}  // namespace engine
