#include "game/roster/PeaBunny.h"

#include "game/units/Damage.h"
#include "game/units/RoleAbCo.h"
#include "game/units/RoleSkillCo.h"
#include "game/units/RoleSkillListCo.h"

void 兔兔豌豆射手::Fields(engine::FieldList<兔兔豌豆射手>& f) { f("bulletGreen", &兔兔豌豆射手::bulletGreen); }

void 兔兔豌豆射手::ReleaseSkill(int i) {
  if (i == 0) Shoot(0, bulletGreen);
}

void 兔兔豌豆射手::Shoot(int k, const std::shared_ptr<Bullet>& bullet) {
  if (!roleSkillCo || !roleAbCo || !roleSkillListCo || k >= int(roleSkillCo->skillList.size())) return;
  auto& ab = roleAbCo->roleAb;
  auto hit = std::make_shared<Damage>(&gameObject(), roleSkillCo->SkillJudgeDisReturnGo(k), ab.damage, ab.knockBack,
                                      DamageType::远程);
  roleSkillListCo->NormalBulletAttack(hit, bullet, roleSkillCo->skillList[k].skillAimDisTypeList);
}

LH_REGISTER_COMPONENT(兔兔豌豆射手);
