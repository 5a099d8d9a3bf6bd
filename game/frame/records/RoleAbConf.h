#pragma once
/// A character kind of the lane battle (`RoleAbConf`) with its stat block (`RoleAbility`) and its
/// skill slots (`Skill`).
#include <memory>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/ResetOnCopy.h"
#include "engine/Sprite.h"
#include "game/frame/records/Enums.h"
#include "game/frame/records/SimResConf.h"

/// A stat block.
struct RoleAbility {
  LH_RECORD(RoleAbility)
  float hpMax = 0;
  float hp = 0;  ///< current hit points; set to hpMax when a unit is created
  float damage = 0;
  float knockBack = 0;
  float armor = 0;  ///< absorbs damage before hp
  float speed = 0;  ///< walking speed; 0 while frozen or buttered
  std::vector<RoleSpecialType> roleSpecialTypeList;

  static void Fields(engine::FieldList<RoleAbility>& f);
};

/// One skill slot. Copying a skill copies its values and its aim list into a new list but not
/// the run-time flag `skillDisable`, which starts false. A clone of the asset that holds it
/// copies every field.
struct Skill {
  LH_RECORD(Skill)
  float skillCDMax = 0;  ///< cooldown in seconds
  float skillCDCur = 0;  ///< seconds since the last use; ready when >= skillCDMax
  float skillDis = 0;    ///< reach in world units
  /// run time: the character's own aim test rejects the target
  engine::ResetOnCopy<bool> skillDisable;
  std::vector<SkillAimDisType> skillAimDisTypeList;

  static void Fields(engine::FieldList<Skill>& f);
};

/// One playable or enemy character kind; found by `roleName`.
class RoleAbConf : public engine::Asset {
  LH_ASSET(RoleAbConf)
 public:
  std::string roleName;  ///< unique; the lookup key everywhere
  std::string roleID;
  bool disable = false;
  std::shared_ptr<engine::Sprite> roleImg;
  std::string roleType;  ///< category text on the detail card
  float roleWeight = 0;  ///< subtracted from a knock-back distance
  RoleAbility roleAbilityInit;
  bool placeGrid = true;  ///< occupies the cells under it and obeys the cell rules
  std::vector<GridType> gridTypeList;
  GridType gridPlaneType = GridType::草地;  ///< platforms: the cell type offered on top
  float cardCD = 0;
  SimResList resCostList;
  std::vector<Skill> skillList;  ///< slot 0 first
  std::string roleIntro;

  std::string LookupKey() const override { return roleName; }
  static void Fields(engine::FieldList<RoleAbConf>& f);
};
