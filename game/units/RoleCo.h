#pragma once
/// The root component of a unit: links the unit's components on creation, builds its stats on its
/// first frame and places it in the battle. Every character of the roster is a subclass that adds
/// its behaviour through the hooks below.
///
/// A unit template has this shape: the root (tag "team1"/"team2"; RoleCo or a subclass, RoleAbCo,
/// RoleMoveCo, RoleSkillCo, RoleSkillListCo, RoleWeaponCo), its first child `roleRole` (the
/// facing pivot), that child's first child `rolePlayer` (the animated body with Animator,
/// MeshRenderer, Skeleton and SkillRelease), a child "UI" with RoleUICo and a child "bottom"
/// (the ground marker).
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "game/frame/GameMgr.h"

namespace engine {
class Animator;
}
class RoleAbCo;
class RoleMoveCo;
class RoleSkillCo;
class RoleSkillListCo;
class RoleWeaponCo;
class RoleUICo;
struct Damage;
struct RoleWeaponBody;

/// One search ray of an appointed-direction skill: from `start` toward `end`, at most `maxDis` long.
struct AppointDirection {
  engine::Vec3 start;
  engine::Vec3 end;
  float maxDis = 0;
};

class RoleCo : public engine::Component, public AnimatedBody {
  LH_COMPONENT(RoleCo)
 public:
  engine::Ref<engine::GameObject> rolePlayer;  ///< the animated body
  engine::Ref<engine::GameObject> roleRole;    ///< the facing pivot
  engine::Ref<RoleAbCo> roleAbCo;
  engine::Ref<RoleMoveCo> roleMoveCo;
  engine::Ref<RoleSkillCo> roleSkillCo;
  engine::Ref<RoleSkillListCo> roleSkillListCo;
  engine::Ref<RoleWeaponCo> roleWeaponCo;
  engine::Ref<RoleUICo> roleUICo;
  engine::Ref<engine::Animator> anim;  ///< the state machine of rolePlayer
  /// A placement preview: the battle manager calls Init when the placement completes.
  bool isPlace = false;
  /// Init has run; every per-frame rule of every unit component waits for it.
  bool isPlaced = false;
  bool canDieVoid = false;  ///< authored; no rule reads it

  static void Fields(engine::FieldList<RoleCo>& f);
  static void Methods(engine::MethodList<RoleCo>& m);

  /// Places the unit: claims its cells, plays "born", runs WeaponInit, then sets isPlaced.
  void Init();

  // Hooks, in slot order after the frame hooks (Awake, Start, Update).
  /// After "born" starts and before isPlaced is set.
  virtual void WeaponInit() {}
  /// The character's own condition for using skill slot `i` on `aim` (which may be null).
  virtual bool JudgeSpecialAim(engine::GameObject* aim, int i);
  /// Whether JudgeSpecialAim's answer depends on `aim`; when not, a skill test asks it first and
  /// searches for a target only when it agrees.
  virtual bool JudgesAim() const { return false; }
  /// The search rays of an appointed-direction slot `i`.
  virtual std::vector<AppointDirection> ReturnAppointDirection(int i);
  /// Once, when the unit dies (normal death or removal at the boundary).
  virtual void DieMustVoid() {}
  /// Right after a piece of equipment has been attached to `slot`.
  virtual void EquipWeapon(RoleWeaponBody* slot);
  /// On every hit taken while alive, after armour and hit points were reduced.
  virtual void GetHurtVoid(const std::shared_ptr<Damage>& damage);
  /// Instead of death while reborn charges are left (`isDead` is already true, one charge used);
  /// the character brings the unit back itself (hit points, `isDead`). A unit still dead when
  /// this returns dies normally, unless ReBornLater says its animation brings it back.
  virtual void ReBornVoid() {}
  /// Asked when a unit is still dead after ReBornVoid: true when the character's own animation
  /// brings it back later (the unit then waits, marked dead, instead of dying).
  virtual bool ReBornLater() { return false; }
  /// Animation event: the skill of slot `i` takes effect.
  virtual void ReleaseSkill(int i);
  /// Animation event: any other timed step of slot `i`'s animation.
  virtual void ReleaseVoid(int i);

  /// The body's state machine, which the game manager stops and resumes with the game.
  engine::Animator* BodyAnimator() const override { return anim.get(); }

  /// Links the unit's components (subclasses that override it call the base first).
  void Awake() override;
  /// Builds the private stats and, unless this is a preview, places the unit.
  void Start() override;
};
