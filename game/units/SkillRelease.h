#pragma once
/// Relays the animation events of a unit's body to its root component.
#include "engine/Component.h"

class SkillRelease : public engine::Component {
  LH_COMPONENT(SkillRelease)
 public:
  static void Methods(engine::MethodList<SkillRelease>& m);
  /// Calls ReleaseSkill(i) on the RoleCo two levels up.
  void AnimReleaseSkill(int i);
  /// Calls ReleaseVoid(i) on the RoleCo two levels up.
  void AnimReleaseVoid(int i);
};
