#pragma once
/// A projectile: a pooled object under the game manager's `tempGo`, launched by
/// RoleSkillListCo::NormalBulletAttack with a hit, a shot description and the skill's aim flags.
/// It flies straight along x, along an appointed direction or in an arc onto its target; it hits
/// the first valid enemy whose trigger volume it touches, or explodes where its flight ends; then
/// it plays its "hit" animation state or its hit effect and goes back to the pool 0.5 s later.
///
/// Template shape: the root (BulletCo, a trigger collider; its tag is not read), its first child
/// the visible body (optionally with an Animator having the states "fly" and "hit", the trigger
/// "hit" leading to the latter), and optionally a hit effect object named by `hitVFX`.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "game/frame/GameMgr.h"
#include "game/frame/records/Enums.h"
#include "game/units/Bullet.h"
#include "game/units/Damage.h"

namespace engine {
class Animator;
}

class BulletCo : public engine::Component, public AnimatedBody {
  LH_COMPONENT(BulletCo)
 public:
  std::shared_ptr<Damage> damage;  ///< the hit to deal; set by the launcher
  std::shared_ptr<Bullet> bullet;  ///< the shot's description, shared with the shooter
  engine::Ref<engine::GameObject> bulletGo;  ///< the first child: the visible body
  bool hitted = false;  ///< the hit is resolved; the projectile no longer moves
  float row = -1;       ///< the row (gridPos.y) whose units it may hit
  engine::Vec3 startPos;   ///< world position of the launch point at launch
  engine::Vec3 targetPos;  ///< where the flight ends
  std::string aimTag;      ///< tag of the units it may hit
  std::vector<SkillAimDisType> skillAimDisTypeList;  ///< the firing skill's aim flags
  engine::Ref<engine::Animator> anim;      ///< that of bulletGo, if any
  engine::Ref<engine::GameObject> hitVFX;  ///< authored: the hit effect, a child; may be absent
  float jumpTime = 0;    ///< arc length parameter T
  float jumpTimer = 0;   ///< arc progress
  bool parabolaOver = false;    ///< the arc has come down past its end point
  bool parabolaIsDown = false;  ///< the arc is past its peak
  bool TriggerBool = false;     ///< a valid enemy's trigger volume has been touched
  bool hitGroundTriggerBool = false;  ///< reset at launch; no rule reads it
  engine::Ref<engine::GameObject> hittedRole;  ///< the enemy last touched validly
  /// Seconds of game time in flight. A shot still unresolved after kMaxFlyTime, or one that has
  /// left the field, is recycled, so that nothing stays in the air for ever.
  float flyTime = 0;

  static constexpr float kMaxFlyTime = 20;
  /// How far beyond the outermost cell centres the field reaches, world units.
  static constexpr float kFieldMargin = 4;
  /// Seconds between the hit and the return to the pool.
  static constexpr float kRecycleDelay = 0.5f;

  static void Fields(engine::FieldList<BulletCo>& f);
  static void Methods(engine::MethodList<BulletCo>& m);

  /// Prepares a projectile the launcher has placed, parented and given damage, bullet and flags.
  void Init();
  void GetTargetPos();
  void FaceToAim();
  void BulletNormalFly();
  /// One arc step from `start` toward `end`.
  void parabolaFly(engine::Vec3 start, engine::Vec3 end);
  void JudgeHit();
  void BulletHitted(const std::shared_ptr<Damage>& hit);
  /// Deals `hit` through the attacker, or straight to the aim once the attacker is gone or dead.
  void CauseDamage(const std::shared_ptr<Damage>& hit);
  /// Parks the projectile off the field and returns it to the pool with every run-time field reset.
  void DestroyBullet();
  /// The hit filter: row (unless 跨行) and the kinds of unit the flags allow.
  bool JudgeHittedRole(engine::GameObject* role) const;
  void PlayVFX(engine::GameObject* go);
  void StopVFX(engine::GameObject* go);

  /// Whenever a trigger volume starts touching the projectile, after the touch rule.
  virtual void TriggerEnter(engine::GameObject* /*other*/) {}
  /// Whenever a trigger volume stops touching it.
  virtual void TriggerExit(engine::GameObject* /*other*/) {}

  engine::Animator* BodyAnimator() const override { return anim.get(); }

  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

  /// The height of an arc above its straight line at progress τ of length T (negative past T).
  static float ArcHeight(float tau, float T) { return tau * (1 - tau / T); }

 private:
  /// The row of the launch: gridPoint's cell, else the shooter's first cell, else the row nearest
  /// the launch point; -1 without a grid.
  float LaunchRow() const;
  bool OutsideField() const;
  void ResetFields();
};
