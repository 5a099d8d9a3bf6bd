/*
 * Passes two animation events, exposed by name, from a unit's body to the RoleCo on its
 * grandparent object.
 */
#include "game/units/SkillRelease.h"

#include "game/units/RoleCo.h"

namespace {
// The body sits two levels below the unit root (root / roleRole / rolePlayer).
RoleCo* UnitOf(engine::GameObject& body) {
  // A missing pivot, root or RoleCo yields null, and both callers then drop the event.
  auto* pivot = body.parent();
  auto* root = pivot ? pivot->parent() : nullptr;
  return root ? root->GetComponent<RoleCo>() : nullptr;
}
}  // namespace

void SkillRelease::Methods(engine::MethodList<SkillRelease>& m) {
  m("AnimReleaseSkill", &SkillRelease::AnimReleaseSkill);
  m("AnimReleaseVoid", &SkillRelease::AnimReleaseVoid);
}

void SkillRelease::AnimReleaseSkill(int i) {
  if (auto* role = UnitOf(gameObject())) role->ReleaseSkill(i);
}

void SkillRelease::AnimReleaseVoid(int i) {
  if (auto* role = UnitOf(gameObject())) role->ReleaseVoid(i);
}

LH_REGISTER_COMPONENT(SkillRelease);
