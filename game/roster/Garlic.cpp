#include "game/roster/Garlic.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "game/battle/Grid.h"
#include "game/battle/GridMgr.h"
#include "game/units/Damage.h"
#include "game/units/RoleAbCo.h"
#include "game/units/RoleMoveCo.h"
#include "game/units/RoleSkillCo.h"

void 蒜泥儿::Start() {
  RoleCo::Start();
  if (!roleSkillCo) return;
  roleSkillCo->curSkin = "s1";
  roleSkillCo->ChangeAllSkin("s1");
}

void 蒜泥儿::Update() {
  if (!roleSkillCo || !roleAbCo) return;
  const float h = roleAbCo->roleAb.hp, H = roleAbCo->roleAb.hpMax;
  auto show = [&](const char* skin) {
    if (roleSkillCo->curSkin == skin) return;
    roleSkillCo->curSkin = skin;
    roleSkillCo->ChangeAllSkin(skin);
  };
  // Tenths compared whole, so that exactly 70 % and 30 % of a round maximum sit on their edge.
  const bool from70 = 10 * h >= 7 * H, from30 = 10 * h >= 3 * H;
  if (from70) show("s1");
  if (from30 && !from70) show("s2");
  if (!from30) show("s3");
}

void 蒜泥儿::GetHurtVoid(const std::shared_ptr<Damage>& damage) {
  if (!damage || !damage->attacker || damage->damage <= 0) return;
  engine::GameObject* attacker = damage->attacker.get();
  auto* ab = attacker->GetComponent<RoleAbCo>();
  auto* move = attacker->GetComponent<RoleMoveCo>();
  if (!move || (ab && ab->isDead)) return;
  move->forceMoving = true;
  if (!move->grid || !roleMoveCo) return;
  GridMgr* grids = GridMgr::instance.get();
  const engine::Vec2 at = move->grid->gridPos;
  auto below = grids ? grids->GetGridByGridPos(at.x, at.y - 1) : nullptr;
  auto above = grids ? grids->GetGridByGridPos(at.x, at.y + 1) : nullptr;
  std::shared_ptr<Grid> to = below && above ? (engine::Random::Range(0, 2) == 0 ? below : above) : below ? below : above;
  if (!to) {
    // A grid of one row has nowhere to push to: the attacker stays in its row and goes on
    // settling there, as if the garlic were a plain wall.
    move->forceMoving = false;
    return;
  }
  engine::Vec3 target = to->pos;
  target.y -= engine::Random::Range(0.f, kPushDrop);
  StartCoroutine(roleMoveCo->ForceMoveTime(attacker, target, kPushTime));
}

LH_REGISTER_COMPONENT(蒜泥儿);
