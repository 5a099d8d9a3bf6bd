#include "engine/CanvasGroup.h"

namespace engine {

namespace {
// Visits the enabled groups from `g` upwards, stopping after one that ignores its parents.
template <class F>
void ForGroups(const GameObject& g, F f) {
  for (const GameObject* o = &g; o; o = o->parent()) {
    bool stop = false;
    for (auto* cg : o->GetComponents<CanvasGroup>()) {
      if (!cg->enabled()) continue;
      f(*cg);
      stop |= cg->ignoreParentGroups;
    }
    if (stop) return;
  }
}
}  // namespace

void CanvasGroup::Fields(FieldList<CanvasGroup>& f) {
  f("alpha", &CanvasGroup::alpha).Optional();
  f("interactable", &CanvasGroup::interactable).Optional();
  f("blocksRaycasts", &CanvasGroup::blocksRaycasts).Optional();
  f("ignoreParentGroups", &CanvasGroup::ignoreParentGroups).Optional();
}

float CanvasGroup::AlphaOf(const GameObject& g) {
  float a = 1;
  ForGroups(g, [&](const CanvasGroup& cg) { a *= Clamp01(cg.alpha); });
  return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject& g) {
  bool ok = true;
  ForGroups(g, [&](const CanvasGroup& cg) { ok &= cg.interactable; });
  return ok;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& g) {
  bool ok = true;
  ForGroups(g, [&](const CanvasGroup& cg) { ok &= cg.blocksRaycasts; });
  return ok;
}

LH_REGISTER_COMPONENT(CanvasGroup);
const detail::SubtreeKinds CanvasGroup::kSubtreeKind =
    detail::RegisterSubtreeKind([](const Component& c) { return dynamic_cast<const CanvasGroup*>(&c) != nullptr; });

}  // namespace engine
