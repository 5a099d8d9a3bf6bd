/*
 * Runs a unit that calls and heals others. JudgeSpecialAim tells whether slot 1 has a free cell,
 * and ReleaseSkill acts on the slot chosen. Healing walks the neighbouring cells and shows a
 * pooled effect on each corporal it reaches. Apart from that, Update swaps the skin as the hit
 * points cross the half mark.
 */
#include "game/roster/NutGeneral.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"
#include "game/battle/Grid.h"
#include "game/frame/GameMgr.h"
#include "game/frame/catalog/PoolMgr.h"
#include "game/frame/content/ContentRules.h"
#include "game/roster/Summon.h"
#include "game/units/RoleAbCo.h"
#include "game/units/RoleSkillCo.h"

namespace {
const bool kNutGeneralCallsCorporals = ContentRules::RequirePartner<坚果上将>(坚果上将::kCorporal);
}

void 坚果上将::Fields(engine::FieldList<坚果上将>& f) { f("vfx", &坚果上将::vfx); }

bool 坚果上将::JudgeSpecialAim(engine::GameObject* /*aim*/, int i) {
  if (i != 1) return true;
  auto next = summon::CellBeside(*this, 1, 0);
  return next && !next->haveRole;
}

void 坚果上将::ReleaseSkill(int i) {
  if (i == 0) HealCorporals();
  // The cell is looked up again because a unit may have entered it since the aim was judged.
  if (i == 1)
    if (auto next = summon::CellBeside(*this, 1, 0); next && !next->haveRole) summon::CallInto(*this, kCorporal, next);
}

void 坚果上将::Start() {
  RoleCo::Start();
  if (!roleSkillCo) return;
  roleSkillCo->curSkin = "s1";
  roleSkillCo->ChangeAllSkin("s1");
}

void 坚果上将::Update() {
  if (!roleSkillCo || !roleAbCo) return;
  const auto& ab = roleAbCo->roleAb;
  std::string skin = ab.hp <= 0.5f * ab.hpMax ? "s2" : "s1";
  // Stops here while the skin is right, so ChangeAllSkin runs on a change and not every frame.
  if (roleSkillCo->curSkin == skin) return;
  roleSkillCo->curSkin = skin;
  roleSkillCo->ChangeAllSkin(skin);
}

void 坚果上将::HealCorporals() {
  // Offsets as (dx, dy) from the general's own cell; {0, 0} is left out.
  static constexpr std::pair<int, int> kAround[] = {{1, 0}, {1, 1}, {1, -1}, {0, 1}, {0, -1}, {-1, 1}, {-1, 0}, {-1, -1}};
  for (auto [dx, dy] : kAround) {
    auto cell = summon::CellBeside(*this, dx, dy);
    if (!cell) continue;
    engine::GameObject* corporal = nullptr;
    for (auto& r : cell->placeRoleList)
      if (r && r->name == kCorporal) {
        corporal = r.get();
        break;
      }
    auto* ab = corporal ? corporal->GetComponent<RoleAbCo>() : nullptr;
    if (!ab || ab->isDead) continue;
    // Capped at the maximum: with hpMax 100, 98 hit points become 100, not 103.
    ab->roleAb.hp = std::min(ab->roleAb.hp + kHeal, ab->roleAb.hpMax);
    ShowHeal(*corporal);
  }
}

void 坚果上将::ShowHeal(engine::GameObject& corporal) {
  GameMgr* gm = GameMgr::instance.get();
  // The hit points were already added by the caller, so returning here loses only the picture.
  if (!vfx || !vfx->root || !gm || !roleSkillCo) return;
  engine::GameObject* effect = PoolMgr::Instance().GetObj(*vfx);
  if (!effect) return;
  effect->transform().SetParent(gm->tempGo ? &gm->tempGo->transform() : nullptr);
  effect->transform().SetPosition(corporal.transform().position() + engine::Vec3{0, 0, -1});
  roleSkillCo->PlayVFX(effect);
  gm->DestroyAfterDelay(effect, kHealEffectTime);
}

LH_REGISTER_COMPONENT(坚果上将);
