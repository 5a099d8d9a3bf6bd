#pragma once
/// A piece of equipment (`Weapon`) and the asset that holds it (`WeaponConf`).
#include <memory>
#include <string>

#include "engine/Asset.h"
#include "engine/Sprite.h"
#include "game/frame/records/Enums.h"
#include "game/frame/records/RoleAbConf.h"

struct Weapon {
  LH_RECORD(Weapon)
  std::string weaponName;  ///< key of the equipment template
  std::shared_ptr<engine::Sprite> weaponImg;
  WeaponType weaponType = WeaponType::防具;
  float weaponHp = 0;  ///< armour points the piece adds
  float weaponDamage = 0;
  float weaponKnockBack = 0;
  Skill weaponSkill;  ///< the skill the weapon brings (reach, cooldown, aim rules)

  static void Fields(engine::FieldList<Weapon>& f);
};

class WeaponConf : public engine::Asset {
  LH_ASSET(WeaponConf)
 public:
  Weapon weapon;

  std::string LookupKey() const override { return weapon.weaponName; }
  static void Fields(engine::FieldList<WeaponConf>& f);
};
