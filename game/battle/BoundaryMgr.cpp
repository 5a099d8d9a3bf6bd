/*
 * Calls DieDestory on the RoleSkillCo of a player-tagged object that touches the trigger; other
 * tags, and objects without that component, are left alone.
 */
#include "game/battle/BoundaryMgr.h"

#include "engine/Collider2D.h"
#include "game/frame/SingleInstance.h"
#include "game/units/RoleSkillCo.h"
#include "game/units/TeamSide.h"

void BoundaryMgr::Awake() { RegisterInstance(Instance, this); }

void BoundaryMgr::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other) return;
  engine::GameObject& g = other->gameObject();
  if (!g.CompareTag(TeamSide::kPlayer)) return;
  if (auto* skill = g.GetComponent<RoleSkillCo>()) skill->DieDestory();
}

LH_REGISTER_COMPONENT(BoundaryMgr);
