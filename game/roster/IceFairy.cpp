/*
 * Combines two frost attacks with a colour aura over neighbouring units. Update rebuilds the set
 * of affected neighbours, compares it with the previous set and sends mode changes to the units
 * that left and those present. Units are recognised by their configured role name, not by
 * component type. On death the last set is released, because Update no longer runs the aura then.
 */
#include "game/roster/IceFairy.h"

#include <algorithm>

#include "game/battle/Grid.h"
#include "game/battle/GridMgr.h"
#include "game/frame/GameMgr.h"
#include "game/frame/records/RoleAbConf.h"
#include "game/roster/PeaBunny.h"
#include "game/roster/RindPitcher.h"
#include "game/roster/Shot.h"
#include "game/units/Damage.h"
#include "game/units/RoleAbCo.h"
#include "game/units/RoleMoveCo.h"
#include "game/units/RoleSkillCo.h"
#include "game/units/RoleSkillListCo.h"

namespace {
const std::string& FairyNameOf(engine::GameObject* unit) {
  // Static, so that a reference to it can be returned for a unit without a name.
  static const std::string none;
  auto* ab = unit ? unit->GetComponent<RoleAbCo>() : nullptr;
  return ab && ab->roleAbConf ? ab->roleAbConf->roleName : none;
}
}  // namespace

void 冰仙子::Fields(engine::FieldList<冰仙子>& f) {
  f("bullet", &冰仙子::bullet);
  f("roleStatusList", &冰仙子::roleStatusList).Optional();
  f("vfx1", &冰仙子::vfx1).Optional();
  f("vfx2", &冰仙子::vfx2).Optional();
  f("colorChangeRoleList", &冰仙子::colorChangeRoleList).Optional();
  f("lastRoleList", &冰仙子::lastRoleList).Optional();
  f("nowRoleList", &冰仙子::nowRoleList).Optional();
}

void 冰仙子::Start() {
  RoleCo::Start();
  // Replaces whatever the field was loaded with, so edits to the list belong here.
  colorChangeRoleList = {"兔兔豌豆射手", "兔兔机枪射手", "兔兔反向射手", "兔兔反向机枪", "西瓜皮投手"};
}

void 冰仙子::Update() {
  // The aura works only for a living fairy that has been placed, while game time runs.
  if (!GameMgr::GameTimeRuns() || !isPlaced || !roleAbCo || roleAbCo->isDead) return;
  ChangeBlue();
}

bool 冰仙子::Turns(engine::GameObject* unit) const {
  const std::string& name = FairyNameOf(unit);
  return std::find(colorChangeRoleList.begin(), colorChangeRoleList.end(), name) != colorChangeRoleList.end();
}

void 冰仙子::SetMode(engine::GameObject* unit, const std::string& mode) {
  const std::string& name = FairyNameOf(unit);
  // Matched by part of the name, so one branch serves the four bunny characters. A null unit has
  // an empty name and reaches neither lookup. A new character in the list also needs a branch
  // here, or it is found but never changes colour.
  if (name.find("兔兔") != std::string::npos)
    if (auto* bunny = unit->GetComponent<兔兔豌豆射手>()) bunny->ChangeMode(mode);
  if (name.find("西瓜") != std::string::npos)
    if (auto* pitcher = unit->GetComponent<西瓜皮投手>()) pitcher->ChangeMode(mode);
}

void 冰仙子::ChangeBlue() {
  nowRoleList.clear();
  GridMgr* grid = GridMgr::instance.get();
  if (grid && roleMoveCo && !roleMoveCo->gridList.empty() && roleMoveCo->gridList.front()) {
    engine::Vec2 at = roleMoveCo->gridList.front()->gridPos;
    // The surrounding 3 by 3 block without its centre: from (3, 1) it covers x 2 to 4 and y 0 to
    // 2. Cells that do not exist are skipped below.
    const int offsets[8][2] = {{1, 0}, {1, 1}, {1, -1}, {0, 1}, {0, -1}, {-1, 1}, {-1, 0}, {-1, -1}};
    for (auto& o : offsets) {
      auto cell = grid->GetGridByGridPos(at.x + float(o[0]), at.y + float(o[1]));
      if (!cell) continue;
      for (auto& unit : cell->placeRoleList)
        if (unit && Turns(unit.get())) {
          nowRoleList.push_back(unit);
          break;
        }
    }
  }
  // Units that left are released before the present ones are coloured, and a reference that has
  // gone empty is passed over.
  for (auto& unit : lastRoleList)
    if (unit && std::find(nowRoleList.begin(), nowRoleList.end(), unit) == nowRoleList.end() && Turns(unit.get()))
      SetMode(unit.get(), "green");
  lastRoleList.clear();
  for (auto& unit : nowRoleList) {
    // Sent every frame, not only on arrival, so a unit that another fairy has just released turns
    // blue again on this one's next pass.
    if (Turns(unit.get())) SetMode(unit.get(), "blue");
    lastRoleList.push_back(unit);
  }
}

void 冰仙子::ReleaseVoid(int i) {
  if (i == 0 && roleSkillCo) roleSkillCo->PlayVFX(vfx1.get());
}

void 冰仙子::ReleaseSkill(int i) {
  if (!roleSkillCo) return;
  if (i == 0) {
    shot::SlotShot(*this, 0, bullet, &roleStatusList);
    roleSkillCo->StopVFX(vfx1.get());
  }
  if (i == 1 && roleMoveCo && roleAbCo && roleSkillListCo && roleSkillCo->skillList.size() > 1) {
    SpecialConditions sc;
    // Reaches all round and into other rows; the flags for flying and invisible units are left at
    // their defaults.
    sc.find360 = sc.findOtherRow = true;
    auto& ab = roleAbCo->roleAb;
    std::vector<std::shared_ptr<Damage>> hits;
    // Each foe gets a separate Damage with the status list, and all of them are applied in one
    // call.
    for (auto* foe : roleMoveCo->FindNearestAim(transform().position(), "enemy", roleSkillCo->skillList[1].skillDis, sc))
      hits.push_back(std::make_shared<Damage>(&gameObject(), foe, ab.damage, ab.knockBack, DamageType::近战, roleStatusList));
    roleSkillListCo->AOEAttack(hits);
    roleSkillCo->PlayVFX(vfx2.get());
  }
}

void 冰仙子::DieMustVoid() {
  // Uses the set from the last aura pass, which holds the units this fairy coloured.
  for (auto& unit : lastRoleList)
    if (unit && Turns(unit.get())) SetMode(unit.get(), "green");
}

LH_REGISTER_COMPONENT(冰仙子);
