#pragma once
// Builds units by hand in the shape of a unit template (root / roleRole / rolePlayer, "UI",
// "bottom") for the rule tests.
#include <memory>
#include <string>

#include "engine/Animator.h"
#include "engine/MeshRenderer.h"
#include "engine/World.h"
#include "game/battle/Grid.h"
#include "game/frame/records/RoleAbConf.h"
#include "game/units/RoleAbCo.h"
#include "game/units/RoleCo.h"
#include "game/units/RoleMoveCo.h"
#include "game/units/RoleSkillCo.h"
#include "game/units/RoleSkillListCo.h"
#include "game/units/RoleUICo.h"
#include "game/units/RoleWeaponCo.h"

namespace unittest {

inline std::shared_ptr<RoleAbConf> Conf(float hp, float armor, float speed) {
  auto c = std::make_shared<RoleAbConf>();
  c->roleName = "test";
  c->roleAbilityInit.hpMax = hp;
  c->roleAbilityInit.armor = armor;
  c->roleAbilityInit.speed = speed;
  return c;
}

/// A lane cell in `row` at column `column`, one world unit per column.
inline std::shared_ptr<Grid> Cell(int column, int row) {
  auto g = std::make_shared<Grid>();
  g->gridName = std::to_string(row) + "_" + std::to_string(column);
  g->gridPos = {float(column), float(row)};
  g->pos = {float(column), float(row)};
  return g;
}

struct UnitRig {
  engine::World world;

  /// A unit at (x, y) with its stats built (as on its first frame) and placed on `cell`; `Role`
  /// is its character class.
  template <class Role = RoleCo>
  RoleCo* Unit(const std::string& tag, float x, float y, std::shared_ptr<RoleAbConf> conf,
               std::shared_ptr<Grid> cell = nullptr) {
    auto root = engine::GameObject::CreateDetached("unit");
    root->tag = tag;
    root->transform().SetLocalPosition({x, y, 0});
    auto* pivot = root->AdoptChild(engine::GameObject::CreateDetached("roleRole"));
    auto* body = pivot->AdoptChild(engine::GameObject::CreateDetached("rolePlayer"));
    body->AddComponent<engine::Animator>();
    body->AddComponent<engine::MeshRenderer>();
    root->AdoptChild(engine::GameObject::CreateDetached("UI"))->AddComponent<RoleUICo>();
    root->AdoptChild(engine::GameObject::CreateDetached("bottom"));
    auto* ab = root->AddComponent<RoleAbCo>();
    root->AddComponent<RoleMoveCo>();
    root->AddComponent<RoleSkillCo>();
    root->AddComponent<RoleSkillListCo>();
    root->AddComponent<RoleWeaponCo>();
    RoleCo* role = root->AddComponent<Role>();
    role->isPlace = true;  // set up here, not on the first frame
    ab->roleAbConf = std::move(conf);
    world.Adopt(std::move(root));
    role->anim = body->GetComponent<engine::Animator>();
    ab->RoleAbInit();
    role->isPlaced = true;
    if (cell) role->roleMoveCo->gridList = {cell};
    return role;
  }
};

}  // namespace unittest
