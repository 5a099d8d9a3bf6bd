/*
 * Adds a leap to the plain fighter, leaving the other slots to the base class. The test for slot 1
 * stores the landing point, and the release then moves the hound there, so the test has to come
 * first. A forced-move flag is raised for the leap and lowered by void event 0.
 */
#include "game/roster/GiantHound.h"

#include "game/battle/Grid.h"
#include "game/battle/GridMgr.h"
#include "game/units/RoleMoveCo.h"
#include "game/units/TeamSide.h"

void 巨犬精灵::Fields(engine::FieldList<巨犬精灵>& f) { f("endPos", &巨犬精灵::endPos).Optional(); }

bool 巨犬精灵::JudgeSpecialAim(engine::GameObject* aim, int i) {
  if (i == kLeapSlot) return LeapTest();
  return PlainFighter::JudgeSpecialAim(aim, i);
}

bool 巨犬精灵::LeapTest() {
  if (!roleMoveCo || roleMoveCo->gridList.empty() || !GridMgr::instance) return false;
  const Team* own = roleMoveCo->friendTeam.get();
  // Direction along x: 1 for the player's team, -1 for the other or when no team is set.
  float b = own && own->teamName == TeamSide::kPlayer ? 1.f : -1.f;
  const auto& g = roleMoveCo->gridList.front();
  engine::Vec3 pos = transform().position();
  // The cell it stands on until it passes that cell's centre, then the next one ahead.
  bool beforeCentre = b > 0 ? pos.x <= g->pos.x : pos.x >= g->pos.x;
  auto cell = beforeCentre ? g : GridMgr::instance->GetGridByGridPos(g->gridPos.x + b, g->gridPos.y);
  if (!cell) return false;
  // With b = 1 and a cell centre at x = 4, a hound at 3.8 tests that cell and lands at x = 5; at
  // 4.2 it tests the next cell. The point is stored even when the cell turns out empty.
  endPos = {cell->pos.x + b, pos.y, 0};
  return !cell->placeRoleList.empty();
}

void 巨犬精灵::ReleaseSkill(int i) {
  if (i != kLeapSlot) return PlainFighter::ReleaseSkill(i);
  if (!roleMoveCo) return;
  roleMoveCo->forceMoving = true;
  StartCoroutine(roleMoveCo->ForceMoveTime(&gameObject(), endPos, kLeapTime));
}

void 巨犬精灵::ReleaseVoid(int i) {
  if (i == 0 && roleMoveCo) roleMoveCo->forceMoving = false;
}

LH_REGISTER_COMPONENT(巨犬精灵);
