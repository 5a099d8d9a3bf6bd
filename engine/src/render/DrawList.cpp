/*
 * Turns the renderers of a world into a sorted list of draw items. One pass collects active
 * renderers and masks, then the renderers are sorted, and last each is given the masks that affect
 * it.
 */
#include "engine/DrawList.h"

#include <algorithm>

#include "engine/Renderer.h"
#include "engine/SpriteMask.h"
#include "engine/World.h"

namespace engine {

std::vector<DrawItem> DrawList::Build(const World& world) {
  struct Keyed {
    DrawItem item;
    SortingKey key;
    float z;
    std::size_t sceneIndex;
  };
  std::vector<Keyed> all;
  std::vector<SpriteMask*> masks;
  for (Component* c : world.AllComponents()) {
    if (c->destroyPending() || !c->isActiveAndEnabled()) continue;
    if (auto* m = dynamic_cast<SpriteMask*>(c)) masks.push_back(m);
    if (auto* r = dynamic_cast<Renderer*>(c))
      all.push_back({{r, {}}, r->sortingKey(), r->transform().position().z, all.size()});
  }
  // Within equal sorting keys, z 5 comes before z 2, and scene order settles what is left.
  std::stable_sort(all.begin(), all.end(), [](const Keyed& a, const Keyed& b) {
    if (a.key != b.key) return a.key < b.key;
    if (a.z != b.z) return a.z > b.z;  // further from the camera (which looks along +z) first
    return a.sceneIndex < b.sceneIndex;
  });
  std::vector<DrawItem> out;
  out.reserve(all.size());
  for (auto& k : all) {
    // Done after the collecting pass, since a mask may stand later in the scene than a renderer it
    // affects.
    for (SpriteMask* m : masks)
      if (m->Affects(*k.item.renderer)) k.item.masks.push_back(m);
    out.push_back(std::move(k.item));
  }
  return out;
}

}  // namespace engine
