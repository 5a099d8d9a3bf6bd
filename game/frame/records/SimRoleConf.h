#pragma once
/// A worker kind (`SimRoleConf` holding `SimRoleAb`), its kinds of work (`SimWork`), and a hired
/// worker (`SimRole`).
#include <memory>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/Sprite.h"
#include "game/frame/records/Enums.h"
#include "game/frame/records/SimResConf.h"

/// One kind of work; `workNum` means what the list holding it says.
struct SimWork {
  LH_RECORD(SimWork)
  SimWork() = default;
  /// Sets both fields; the work is switched on.
  SimWork(SimWorkType simWorkType, float workNum) : simWorkType(simWorkType), workNum(workNum), disable(false) {}

  SimWorkType simWorkType = SimWorkType::挖矿;
  float workNum = 0;
  bool disable = false;  ///< in a work-preference list: the player's off switch for this work

  static void Fields(engine::FieldList<SimWork>& f);
};

/// The values of a worker kind.
struct SimRoleAb {
  LH_RECORD(SimRoleAb)
  std::string roleName;  ///< lookup key of the configuration and template, save-file entry
  std::shared_ptr<engine::Sprite> roleImg;
  float moveSpeed = 0;
  SimResList resCostList;  ///< hiring price
  float carryResWeight = 0;  ///< carrying capacity in resource weight units
  std::vector<SimWork> workLevelList;  ///< work it can do, preferred first
  std::vector<SimWork> workNumList;    ///< per work: amount taken per pick
  std::vector<SimWork> workTimeist;    ///< per work: working time in seconds (recorded, unused)

  static void Fields(engine::FieldList<SimRoleAb>& f);
};

class SimRoleConf : public engine::Asset {
  LH_ASSET(SimRoleConf)
 public:
  SimRoleAb simRoleAb;

  std::string LookupKey() const override { return simRoleAb.roleName; }
  static void Fields(engine::FieldList<SimRoleConf>& f);
};

/// A hired worker.
struct SimRole {
  LH_RECORD(SimRole)
  SimRoleType roleType = SimRoleType::空闲;  ///< its job group
  std::shared_ptr<SimRoleConf> simRoleConf;  ///< its kind
  SimRoleAb simRoleAb;  ///< its own copy of the kind's values, taken from a clone of the kind

  static void Fields(engine::FieldList<SimRole>& f);
};
