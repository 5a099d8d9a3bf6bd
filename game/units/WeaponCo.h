#pragma once
/// A piece of equipment worn in a unit's slot: it knows its configuration, its wearer and its
/// slot, can add armour to the wearer, strike for it and change its own skin, and when knocked off
/// flies off the wearer in an arc, fades and vanishes. The kinds (`路障帽子`, `近战武器`) are
/// subclasses that add their behaviour through the hooks below.
///
/// A piece template has this shape: the root (WeaponCo or a subclass, with its `weaponConf`) and
/// its first child, the piece's body, drawn by a Skeleton with a MeshRenderer or by a
/// SpriteRenderer.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "game/units/KeptComponent.h"
#include "game/units/RoleWeaponBody.h"

namespace engine {
class Animator;
class Skeleton;
}  // namespace engine
class RoleCo;
class WeaponConf;
struct Grid;

class WeaponCo : public engine::Component {
  LH_COMPONENT(WeaponCo)
 public:
  /// Authored: the piece's configuration (type, armour points, damage, knock-back, skill).
  std::shared_ptr<WeaponConf> weaponConf;
  engine::Ref<engine::GameObject> weapon;  ///< the piece's body: the root's first child
  engine::Ref<engine::GameObject> owner;   ///< the wearer's root; none once dropped
  std::shared_ptr<RoleWeaponBody> roleWeaponBody;  ///< the slot it hangs on; none once dropped
  engine::Ref<engine::Animator> anim;      ///< that of `weapon`, when it has one
  std::shared_ptr<Grid> endGrid;           ///< the wearer's cell when dropped, or none
  engine::Ref<engine::Skeleton> SM;        ///< authored; no rule reads it

  static void Fields(engine::FieldList<WeaponCo>& f);
  static void Methods(engine::MethodList<WeaponCo>& m);

  // Hooks, in slot order after the frame hooks (Start, Update).
  /// Every frame while the wearer lives, is placed and game time runs.
  virtual void WeaponUpdate() {}
  /// On the piece's first frame, once its wearer and slot are known.
  virtual void EquipWeapon() {}
  /// The piece's own condition on a target.
  virtual bool JudgeSpecialAim(engine::GameObject* aim);
  /// The piece's attack for its wearer (through RoleWeaponCo::WeaponAttack).
  virtual void WeaponAttack() {}

  /// Adds `armor` to the wearer's live armour.
  void AddArmor(float armor);
  /// Shows the named skin on the body's skeleton (re-initialised); nothing if it already starts
  /// in that skin.
  void ChangeAllSkin(const std::string& skinName);
  /// Knocks the piece off its wearer: it flies off to the side away from the last hit, fades out
  /// in 1 s and is destroyed; flight and fade run also while the game is paused. A piece already
  /// dropped is not dropped again.
  void DropWeapon();
  /// -trunc(500 y).
  static int ChangeSortOnlyY(float x, float y);
  /// The point on the drop arc at fraction t of the flight: the quadratic curve through `start`,
  /// the control point 7 units above it, and `end`.
  static engine::Vec3 DropArc(engine::Vec3 start, engine::Vec3 end, float t);

  /// The body, then the kind's equip step, then the body's animator.
  void Start() override;
  void Update() override;

 private:
  engine::Routine DropFlight(engine::Vec3 start, engine::Vec3 end, float spin);
  engine::Routine FadeOut(float duration);
  bool WearerLives() const;
  mutable KeptComponent<RoleCo> wearerRole_;  ///< the wearer's RoleCo, asked every frame

  engine::Vec3 startDropPos;
  bool dropped_ = false;
};
