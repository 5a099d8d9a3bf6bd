/*
 * Works out the opacity, interactability and raycast permission that groups on an object and its
 * ancestors give it together. The three static queries repeat the walk up the parents on each
 * call, so they see the groups' current values. The two setters also drop the layout state of
 * their object, which plain writes to alpha and interactable do not.
 */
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
      // The other enabled groups on this object still count; the flag only keeps the walk from
      // going on to the parent.
      stop |= cg->ignoreParentGroups();
    }
    if (stop) return;
  }
}
}  // namespace

void CanvasGroup::Fields(FieldList<CanvasGroup>& f) {
  f("alpha", &CanvasGroup::alpha).Optional();
  f("interactable", &CanvasGroup::interactable).Optional();
  // Loaded and cloned into new components only, which the layout pass has not marked.
  f("blocksRaycasts", &CanvasGroup::blocksRaycasts_).Optional();
  f("ignoreParentGroups", &CanvasGroup::ignoreParentGroups_).Optional();
}

void CanvasGroup::SetBlocksRaycasts(bool b) {
  // Writing the same value again must not throw the layout away.
  if (b == blocksRaycasts_) return;
  blocksRaycasts_ = b;
  gameObject().ForgetLayout();
}

void CanvasGroup::SetIgnoreParentGroups(bool b) {
  if (b == ignoreParentGroups_) return;
  ignoreParentGroups_ = b;
  gameObject().ForgetLayout();
}

float CanvasGroup::AlphaOf(const GameObject& g) {
  float a = 1;
  // Each factor is clamped first, so a parent at 2 over a child at 0.5 gives 0.5, not 1.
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
  ForGroups(g, [&](const CanvasGroup& cg) { ok &= cg.blocksRaycasts(); });
  return ok;
}

LH_REGISTER_COMPONENT(CanvasGroup);
const detail::SubtreeKinds CanvasGroup::kSubtreeKind =
    detail::RegisterSubtreeKind([](const Component& c) { return dynamic_cast<const CanvasGroup*>(&c) != nullptr; });

}  // namespace engine
