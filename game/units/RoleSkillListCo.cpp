#include "game/units/RoleSkillListCo.h"

#include "engine/World.h"
#include "game/battle/Grid.h"
#include "game/frame/GameMgr.h"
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
    ab->underlingGo = clone;
  }
  return clone;
}

engine::GameObject* RoleSkillListCo::CallRole(const engine::GameObject& prefab, const std::shared_ptr<Grid>& grid,
                                              const std::string& teamName) {
  if (!grid) return nullptr;
  engine::GameObject* clone = CallRole(prefab, grid->pos, teamName);
  auto* ab = clone->GetComponent<RoleAbCo>();
  if (ab && ab->roleAbConf && ab->roleAbConf->placeGrid) {
    grid->placeRoleList.emplace_back(clone);
    grid->haveRole = true;
  }
  return clone;
}

LH_REGISTER_COMPONENT(RoleSkillListCo);
