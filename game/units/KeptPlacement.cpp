#include "game/units/KeptPlacement.h"

void KeptPlacement::SetPosition(engine::Transform& t, engine::Vec3 world) {
  engine::Transform* parent = t.parent();
  engine::GameObject* parentGo = parent ? &parent->gameObject() : nullptr;
  // The parent is compared by reference and by whether there was one, so that a dead parent
  // (read as null) is no match for a root. Its count stays the same while no placement on it or
  // above and no parent above changed.
  if (known_ && hadParent_ == (parentGo != nullptr) && parent_.get() == parentGo &&
      (!parent || parent->WorldPlacementVersion() == parentVersion_) && engine::SameBits(world, world_) &&
      engine::SameBits(t.localPosition(), local_))
    return;
  t.SetPosition(world);
  known_ = true;
  hadParent_ = parentGo != nullptr;
  parent_ = parentGo;
  parentVersion_ = parent ? parent->WorldPlacementVersion() : 0;
  world_ = world;
  local_ = t.localPosition();
}

void KeptPlacement::SetLocalEulerAngles(engine::Transform& t, engine::Vec3 angles, const engine::Quat& rotation) {
  if (engine::SameBits(t.localEulerAngles(), angles) && engine::SameBits(t.localRotation(), rotation)) return;
  t.SetLocalEulerAngles(angles);
}
