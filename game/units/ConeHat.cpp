/*
 * Matches the hat's skin to its wearer's armour each time WeaponUpdate runs, and drops the hat
 * when SkinFor has no skin left to give.
 */
#include "game/units/ConeHat.h"

#include "game/frame/records/WeaponConf.h"
#include "game/units/RoleAbCo.h"

namespace {
constexpr float kHatWornAbove = 0.7f;
constexpr float kHatBatteredAbove = 0.3f;
}  // namespace

// With weaponHp 100, armour 71 gives "hat1", 50 "hat2" and 20 "hat3"; 0 gives null, which
// WeaponUpdate answers with DropWeapon.
const char* 路障帽子::SkinFor(float armor, float weaponHp) {
  if (armor > kHatWornAbove * weaponHp) return "hat1";
  if (armor > kHatBatteredAbove * weaponHp) return "hat2";
  if (armor > 0) return "hat3";
  return nullptr;
}

void 路障帽子::Start() {
  WeaponCo::Start();
  ChangeAllSkin("hat1");
}

void 路障帽子::EquipWeapon() {
  if (weaponConf) AddArmor(weaponConf->weapon.weaponHp);
}

void 路障帽子::WeaponUpdate() {
  auto* ab = owner ? owner->GetComponent<RoleAbCo>() : nullptr;
  if (!ab || !weaponConf) return;
  if (const char* skin = SkinFor(ab->roleAb.armor, weaponConf->weapon.weaponHp)) ChangeAllSkin(skin);
  else DropWeapon();
}

LH_REGISTER_COMPONENT(路障帽子);
