#pragma once
/// One status effect on a unit (freeze, butter, charm). A status that enters a unit's list belongs
/// to that unit and is changed in place, so lists hold shared records.
#include <memory>
#include <vector>

#include "engine/Types.h"
#include "game/frame/records/Enums.h"

struct RoleStatus {
  LH_RECORD(RoleStatus)
  RoleStatus() = default;
  /// Sets the three fields.
  RoleStatus(RoleStatusType type, float time, float num) : roleStatusType(type), statusTime(time), statusNum(num) {}
  /// Copies the three fields.
  RoleStatus(const RoleStatus& source) = default;
  RoleStatus& operator=(const RoleStatus& source) = default;

  RoleStatusType roleStatusType = RoleStatusType::冰冻;
  float statusTime = 0;  ///< seconds left
  float statusNum = 0;   ///< strength; only freeze reads it

  static void Fields(engine::FieldList<RoleStatus>& f);
};

using RoleStatusList = std::vector<std::shared_ptr<RoleStatus>>;
