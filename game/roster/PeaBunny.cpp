/*
 * Drives a shooter whose variant comes from its configured role name and whose bullet and gun
 * colour follow the mode. The aim check offers slot 0 or slot 1 from the ammunition count, and
 * ReleaseSkill fires or refills. Machine guns park their shot in the _temp fields so that Attack1
 * can send it twice. Start sets the skin before it calls ChangeMode, which picks the gun slots to
 * paint by the skin's name.
 */
#include "game/roster/PeaBunny.h"

#include "engine/Skeleton.h"
#include "game/frame/ToolMgr.h"
#include "game/frame/records/RoleAbConf.h"
#include "game/roster/RosterRules.h"
#include "game/roster/Shot.h"
#include "game/units/RoleAbCo.h"
#include "game/units/RoleSkillCo.h"
#include "game/units/RoleSkillListCo.h"

namespace {
constexpr float kSecondShotDelay = 0.2f;
// RoleName returns a reference, so its empty fallback has to outlive the call.
const std::string kNoName;
}  // namespace

void 兔兔豌豆射手::Fields(engine::FieldList<兔兔豌豆射手>& f) {
  f("mode", &兔兔豌豆射手::mode).Optional();
  f("color", &兔兔豌豆射手::color).Optional();
  f("colorGreen", &兔兔豌豆射手::colorGreen).Optional();
  f("colorBlue", &兔兔豌豆射手::colorBlue).Optional();
  f("bulletGreen", &兔兔豌豆射手::bulletGreen);
  f("bulletBlue", &兔兔豌豆射手::bulletBlue);
  f("roleStatusList", &兔兔豌豆射手::roleStatusList).Optional();
  f("bulletNum", &兔兔豌豆射手::bulletNum).Optional();
  f("damage_temp", &兔兔豌豆射手::damage_temp).Optional();
  f("bullet_temp", &兔兔豌豆射手::bullet_temp).Optional();
  f("skillAimDisTypeList_temp", &兔兔豌豆射手::skillAimDisTypeList_temp).Optional();
}

void 兔兔豌豆射手::Methods(engine::MethodList<兔兔豌豆射手>& m) {
  m("ChangeMode", &兔兔豌豆射手::ChangeMode);
  m("Attack1", &兔兔豌豆射手::Attack1);
}

const std::string& 兔兔豌豆射手::RoleName() const {
  return roleAbCo && roleAbCo->roleAbConf ? roleAbCo->roleAbConf->roleName : kNoName;
}

bool 兔兔豌豆射手::IsMachineGun() const { return RoleName() == "兔兔机枪射手" || RoleName() == "兔兔反向机枪"; }

bool 兔兔豌豆射手::IsReverse() const { return RoleName() == "兔兔反向射手" || RoleName() == "兔兔反向机枪"; }

void 兔兔豌豆射手::Start() {
  RoleCo::Start();
  mode = "green";
  bulletNum = kShots;
  const std::string& name = RoleName();
  // Any other name leaves this empty, and the skeleton then keeps the skin it has.
  std::string skin = name == "兔兔豌豆射手" || name == "兔兔反向射手" ? "s1" : IsMachineGun() ? "s2" : "";
  if (!skin.empty() && roleSkillCo) {
    roleSkillCo->curSkin = skin;
    roleSkillCo->ChangeAllSkin(skin);
  }
  ChangeMode(mode);
}

void 兔兔豌豆射手::ChangeMode(const std::string& _mode) {
  // An unknown mode changes neither field, but the gun slots below are still repainted in the
  // current colour.
  if (_mode == "green") color = colorGreen, mode = "green";
  if (_mode == "blue") color = colorBlue, mode = "blue";
  auto* skeleton = rolePlayer ? rolePlayer->GetComponent<engine::Skeleton>() : nullptr;
  if (!skeleton) return;
  std::vector<const char*> gun;
  if (skeleton->skin == "s1") gun = {"m4a1_1", "m4a1_2"};
  if (skeleton->skin == "s2") gun = {"gun1"};
  for (const char* name : gun)
    if (auto* slot = skeleton->FindSlot(name)) slot->color = color;
}

bool 兔兔豌豆射手::JudgeSpecialAim(engine::GameObject* /*aim*/, int i) {
  // A plain shooter goes 3, 2, 1, 0; at 0 this slot is refused and slot 1 is allowed until the
  // reload sets 3 again.
  if (i == 0) return IsMachineGun() || bulletNum > 0;
  if (i == 1) return !IsMachineGun() && bulletNum <= 0;
  return true;
}

std::vector<AppointDirection> 兔兔豌豆射手::ReturnAppointDirection(int i) {
  // skillList[0] is read below, so an empty list also falls back to the base aiming, as does a
  // missing launch or target point.
  if (i != 0 || !IsReverse() || !bulletGreen || !bulletGreen->launchPoint || !bulletGreen->targetPoint || !roleSkillCo ||
      roleSkillCo->skillList.empty())
    return RoleCo::ReturnAppointDirection(i);
  return {AppointDirection{bulletGreen->launchPoint->transform().position(),
                           bulletGreen->targetPoint->transform().position(), roleSkillCo->skillList[0].skillDis}};
}

void 兔兔豌豆射手::ReleaseSkill(int i) {
  if (i == 1) {
    bulletNum = kShots;
    return;
  }
  if (i != 0) return;
  if (mode == "green" || mode == "blue") {
    bool blue = mode == "blue";
    auto damage = shot::SlotDamage(*this, 0, blue ? &roleStatusList : nullptr);
    auto& bullet = blue ? bulletBlue : bulletGreen;
    // A non-null damage means SlotDamage found slot 0 in the skill list, so skillList[0] can be
    // read here.
    if (IsMachineGun() && damage && roleSkillCo) {
      SetAttack1(damage, bullet, roleSkillCo->skillList[0].skillAimDisTypeList);
      Attack1();
      // The bunny may be gone when the delay ends, so the callback holds a Ref and tests it
      // instead of capturing a bare `this`.
      engine::Ref<兔兔豌豆射手> self = this;
      StartCoroutine(ToolMgr::RunActionIESecond(kSecondShotDelay, [self] {
        // Attack1 reads the _temp fields at that moment: a SetAttack1 during the delay would
        // change this second shot.
        if (self) self->Attack1();
      }));
    } else {
      shot::Fire(*this, 0, damage, bullet);
    }
  }
  // A machine gun's pair takes one from the count as well. Its count may fall below zero without
  // effect, because the aim check asks IsMachineGun first.
  bulletNum -= 1;
}

void 兔兔豌豆射手::SetAttack1(const std::shared_ptr<Damage>& damage, const std::shared_ptr<Bullet>& bullet,
                              const std::vector<SkillAimDisType>& skillAimDisTypeList) {
  damage_temp = damage;
  bullet_temp = bullet;
  skillAimDisTypeList_temp = skillAimDisTypeList;
}

void 兔兔豌豆射手::Attack1() {
  if (roleSkillListCo && damage_temp && bullet_temp)
    roleSkillListCo->NormalBulletAttack(damage_temp, bullet_temp, skillAimDisTypeList_temp);
}

namespace {
// The plain bunnies wear s1, the machine guns s2.
const bool kBunnySkins = RosterRules::RequireSkins<兔兔豌豆射手>({"s1", "s2"});
}  // namespace

LH_REGISTER_COMPONENT(兔兔豌豆射手);
