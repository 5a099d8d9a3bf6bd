#pragma once
/// The attack primitives that the characters' ReleaseSkill hooks use: melee hits, area hits,
/// projectiles and summons.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "game/frame/records/Enums.h"
#include "game/frame/records/SimResConf.h"

class RoleCo;
struct Bullet;
struct Damage;
struct Grid;

class RoleSkillListCo : public engine::Component {
  LH_COMPONENT(RoleSkillListCo)
 public:
  engine::Ref<RoleCo> roleCo;

  static void Fields(engine::FieldList<RoleSkillListCo>& f);

  /// Deals one hit through the unit's RoleSkillCo.
  void NormalAttack(const std::shared_ptr<Damage>& damage);
  /// Deals each hit of the list, in order.
  void AOEAttack(const std::vector<std::shared_ptr<Damage>>& damageList);
  /// Fires a projectile of `bullet.bullet` from the pool at the launch point, under the game
  /// manager's `tempGo`; the hit and the shot are shared with it, not copied.
  void NormalBulletAttack(const std::shared_ptr<Damage>& damage, const std::shared_ptr<Bullet>& bullet,
                          const std::vector<SkillAimDisType>& skillAimDisTypeList);
  /// Summons a unit of `teamName` from `prefab` at `pos`, under the units' anchor.
  engine::GameObject* CallRole(const engine::GameObject& prefab, engine::Vec3 pos, const std::string& teamName);
  /// Summons onto a cell (nothing without one); a grid-placed character claims it.
  engine::GameObject* CallRole(const engine::GameObject& prefab, const std::shared_ptr<Grid>& grid,
                               const std::string& teamName);
  /// Spawns a resource pickup (the resource manager's `resGo`) under `tempGo` at `startPos`; it
  /// flies to `endPos` and adds `simRes` to the stock when it lands.
  void GenRes(const std::shared_ptr<SimRes>& simRes, engine::Vec3 startPos, engine::Vec3 endPos);
};
