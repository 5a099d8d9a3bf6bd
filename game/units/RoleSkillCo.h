#pragma once
/// Runs a unit's skills and takes its hits: cooldowns, starting one ready skill whose target is in
/// reach, armour before hit points, statuses, death. Its visual side (flash, knock-back, thrown
/// body parts, fade-out, effects, skins) is in RoleSkillCoBody.cpp.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Enum.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "game/frame/records/RoleAbConf.h"
#include "game/units/Damage.h"
#include "game/units/RoleBody.h"
#include "game/units/TargetFilter.h"

namespace engine {
class MeshRenderer;
class Skeleton;
struct MaterialPropertyBlock;
}
class RoleCo;

class RoleSkillCo : public engine::Component {
  LH_COMPONENT(RoleSkillCo)
 public:
  /// The animation states during which the unit counts as busy.
  LH_MEMBER_ENUM(SkillingName, born, fight1, fight2, fight3, fight4)

  engine::Ref<RoleCo> roleCo;
  std::vector<Skill> skillList;      ///< working slots, slot 0 first
  std::vector<Skill> skillListInit;  ///< initial values of the same slots
  std::shared_ptr<Damage> lastTimeDamage;  ///< the last hit taken
  int rebornNum = 0;  ///< authored: times the unit is reborn instead of dying
  bool skilling = false;
  bool isInvokeSkilling = false;  ///< for 0.3 s after a skill started
  RoleBody roleBody;
  bool bodyBreaking = false;
  engine::Ref<engine::Skeleton> SM;  ///< authored; no rule reads it
  std::string curSkin;

  static void Fields(engine::FieldList<RoleSkillCo>& f);
  static void Methods(engine::MethodList<RoleSkillCo>& m);

  void SkillInit(const RoleAbConf& roleAbConf);
  void SkillCDCal();
  bool SkillJudge(int i);
  bool SkillJudgeTime(int i);
  bool SkillJudgeDis(int i);
  /// Slot `i`'s target when alive, in reach and accepted by the character; else none.
  engine::GameObject* SkillJudgeDisReturnGo(int i);
  /// The same for a skill that is not a slot (no aim test of the character).
  engine::GameObject* SkillJudgeDisReturnGo(const Skill& skill);
  engine::GameObject* SkillAim(int i);
  engine::GameObject* SkillAim(const Skill& skill);
  engine::GameObject* SkillAimFind(const Skill& skill, int i);
  /// The skill search; `i` = -1 means no slot.
  engine::GameObject* SkillAimFind(const std::vector<SkillAimDisType>& flags, int i);
  bool ChargeSkillingReturnBool();
  void ChargeSkilling() { skilling = ChargeSkillingReturnBool(); }
  void SetIsInvokeSkilling() { isInvokeSkilling = false; }
  void StartSkillAnim(int i);

  /// Deals a hit to its aim when that is alive.
  void CauseDamage(const std::shared_ptr<Damage>& damage);
  void GetHurt(const std::shared_ptr<Damage>& damage);
  void ChangeStatus(const std::shared_ptr<Damage>& damage);
  void GenStatusGo(const std::shared_ptr<RoleStatus>& roleStatus);
  /// The normal death.
  void Die();
  /// Immediate removal at the battle boundary.
  void DieDestory();

  // Visual side.
  void Flash();
  void BodyStartKnockBack(const std::shared_ptr<Damage>& damage);
  void BodyBreakUp();
  void WeaponBreakUp();
  engine::Routine FadeOut(float duration);
  void PlayVFX(engine::GameObject* go);
  void StopVFX(engine::GameObject* go);
  void ChangeAllSkin(const std::string& skinName);

  /// The side of a hit from `attacker`: -1 toward −x, +1 toward +x, 0 none.
  static int HitSide(engine::GameObject* attacker, float selfX, const std::string& tag);

  void Update() override;

 private:
  engine::Routine FlashRoutine();
  engine::Routine KnockBackRoutine(engine::GameObject* part, float d, float duration);
  engine::Routine PartFlight(engine::GameObject* part, engine::Vec3 start, engine::Vec3 end, float spin);
  engine::MeshRenderer* BodyRenderer();

  std::string stateName_;  ///< current state of the first animation layer, for dumps
  bool stateSkilling_ = false;  ///< stateName_ is one of SkillingName
  /// The nearest-target searches of one SkillCDCal pass, by filter: between the tests of its slots
  /// only the characters' aim hooks run, and they move nothing a search reads, so a second slot
  /// with the same filter gets the very answer of the first.
  struct KeptAim {
    SpecialConditions sc;
    engine::GameObject* aim;
  };
  std::vector<KeptAim> keptAims_;
  bool keepAims_ = false;
  std::shared_ptr<engine::MaterialPropertyBlock> mpb_;  ///< made on the first flash
  engine::Ref<engine::MeshRenderer> meshRenderer_;
};
