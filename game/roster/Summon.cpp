/*
 * Turns a character name into a unit beside or away from its caller. The catalogue supplies the
 * template, and the caller's skill list component does the calling, with the caller's team name
 * passed along. A missing catalogue, template or skill list gives null instead of an error.
 */
#include "game/roster/Summon.h"

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "game/battle/Grid.h"
#include "game/battle/GridMgr.h"
#include "game/frame/catalog/GameResMgr.h"
#include "game/units/RoleCo.h"
#include "game/units/RoleMoveCo.h"
#include "game/units/RoleSkillListCo.h"

namespace summon {

namespace {

// A template without a root counts as none, so a non-null result may have its `root` dereferenced
// without another test.
std::shared_ptr<engine::Template> TemplateOf(const std::string& roleName) {
  GameResMgr* res = GameResMgr::Instance.get();
  auto t = res ? res->RolePrefabList(roleName) : nullptr;
  return t && t->root ? t : nullptr;
}

}  // namespace

std::string TeamOf(const RoleCo& caller) {
  const Team* own = caller.roleMoveCo ? caller.roleMoveCo->friendTeam.get() : nullptr;
  if (own && !own->teamName.empty()) return own->teamName;
  return caller.gameObject().tag;
}

engine::GameObject* CallInto(RoleCo& caller, const std::string& roleName, const std::shared_ptr<Grid>& grid) {
  auto t = TemplateOf(roleName);
  if (!t || !grid || !caller.roleSkillListCo) return nullptr;
  return caller.roleSkillListCo->CallRole(*t->root, grid, TeamOf(caller));
}

engine::GameObject* CallAt(RoleCo& caller, const std::string& roleName, engine::Vec3 pos) {
  auto t = TemplateOf(roleName);
  if (!t || !caller.roleSkillListCo) return nullptr;
  return caller.roleSkillListCo->CallRole(*t->root, pos, TeamOf(caller));
}

// With the caller's first cell at (3, 2), dx = 1 and dy = 0 ask for (4, 2).
std::shared_ptr<Grid> CellBeside(const RoleCo& caller, int dx, int dy) {
  GridMgr* grids = GridMgr::instance.get();
  if (!grids || !caller.roleMoveCo || caller.roleMoveCo->gridList.empty() || !caller.roleMoveCo->gridList.front())
    return nullptr;
  engine::Vec2 at = caller.roleMoveCo->gridList.front()->gridPos;
  return grids->GetGridByGridPos(at.x + float(dx), at.y + float(dy));
}

}  // namespace summon
