/*
 * Carries out a unit's attacks and summons. Direct hits are passed on to the unit's RoleSkillCo,
 * while a projectile is taken from the pool, placed at the muzzle and given its hit, shot record
 * and aim flags before it is initialised. Summoned units are cloned into the current world, and
 * the cell version builds on the position version, then records the unit in the grid.
 */
#include "game/units/RoleSkillListCo.h"

#include "engine/World.h"
#include "game/battle/Grid.h"
#include "game/frame/GameMgr.h"
#include "game/frame/PickupSpawner.h"
#include "game/frame/catalog/PoolMgr.h"
#include "game/frame/scene/SoundFx.h"
#include "game/units/Bullet.h"
#include "game/units/BulletCo.h"
#include "game/units/Damage.h"
#include "game/units/RoleAbCo.h"
#include "game/units/RoleCo.h"
#include "game/units/RoleSkillCo.h"

void RoleSkillListCo::Fields(engine::FieldList<RoleSkillListCo>& f) { f("roleCo", &RoleSkillListCo::roleCo).Optional(); }

void RoleSkillListCo::NormalAttack(const std::shared_ptr<Damage>& damage) {
  if (roleCo && roleCo->roleSkillCo) roleCo->roleSkillCo->CauseDamage(damage);
}

void RoleSkillListCo::AOEAttack(const std::vector<std::shared_ptr<Damage>>& damageList) {
  for (auto& d : damageList) NormalAttack(d);
}

void RoleSkillListCo::NormalBulletAttack(const std::shared_ptr<Damage>& damage, const std::shared_ptr<Bullet>& bullet,
                                         const std::vector<SkillAimDisType>& skillAimDisTypeList) {
  if (!bullet || !bullet->bullet || !bullet->bullet->root) return;
  engine::GameObject* go = PoolMgr::Instance().GetObj(*bullet->bullet);
  if (!go) return;
  engine::GameObject* anchor = GameMgr::instance ? GameMgr::instance->tempGo.get() : nullptr;
  // Position and rotation are written after the parent, so the muzzle's values are the last ones
  // set.
  go->transform().SetParent(anchor ? &anchor->transform() : nullptr);
  // Without a muzzle the shot leaves from the shooter itself.
  const engine::Transform& muzzle = bullet->launchPoint ? bullet->launchPoint->transform() : transform();
  go->transform().SetPosition(muzzle.position());
  go->transform().SetRotation(muzzle.rotation());
  auto* co = go->GetComponent<BulletCo>();
  if (!LH_CHECK(co, "a projectile template without BulletCo")) {
    // The object has already left the pool, so it goes back instead of staying idle under the
    // anchor.
    PoolMgr::Instance().Pushobj(go);
    return;
  }
  co->damage = damage;
  co->bullet = bullet;
  co->skillAimDisTypeList = skillAimDisTypeList;
  // Init comes last, once this shot's own data has replaced whatever the pooled object still held.
  co->Init();
  SoundFx::Play(&gameObject(), "shot");
}

engine::GameObject* RoleSkillListCo::CallRole(const engine::GameObject& prefab, engine::Vec3 pos,
                                              const std::string& teamName) {
  engine::GameObject* anchor = GameMgr::instance ? GameMgr::instance->roleGo.get() : nullptr;
  engine::GameObject* clone = engine::World::Current().Instantiate(prefab, anchor);
  clone->transform().SetPosition(pos);
  clone->transform().SetRotation({});
  clone->tag = teamName;
  clone->name = prefab.name;
  if (auto* ab = clone->GetComponent<RoleAbCo>()) {
    ab->isUnderling = true;
    // underlingGo names the summoned unit itself, not its summoner.
    ab->underlingGo = clone;
  }
  return clone;
}

engine::GameObject* RoleSkillListCo::CallRole(const engine::GameObject& prefab, const std::shared_ptr<Grid>& grid,
                                              const std::string& teamName) {
  if (!grid) return nullptr;
  engine::GameObject* clone = CallRole(prefab, grid->pos, teamName);
  auto* ab = clone->GetComponent<RoleAbCo>();
  // Without placeGrid the unit only stands at the cell's position: placeRoleList and haveRole stay
  // as they were, so the cell does not count it.
  if (ab && ab->roleAbConf && ab->roleAbConf->placeGrid) {
    grid->placeRoleList.emplace_back(clone);
    grid->haveRole = true;
  }
  return clone;
}

void RoleSkillListCo::GenRes(const std::shared_ptr<SimRes>& simRes, engine::Vec3 startPos, engine::Vec3 endPos) {
  if (PickupSpawner::current) PickupSpawner::current->SpawnPickup(simRes, startPos, endPos);
}

LH_REGISTER_COMPONENT(RoleSkillListCo);
