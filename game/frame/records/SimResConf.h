#pragma once
/// An amount of one resource (`SimRes`) and the configuration of a resource kind (`SimResConf`).
#include <memory>
#include <vector>

#include "engine/Asset.h"
#include "game/frame/records/Enums.h"

/// An amount of one resource: stocks, costs, starting stocks, building yields, carried loads.
/// Lists of amounts hold shared records (`SimResList`) because rules hand a record around and
/// change it in place: a worker lowers the building's own remaining amount.
struct SimRes {
  LH_RECORD(SimRes)
  SimRes() = default;
  /// Sets both fields.
  SimRes(SimResType simResType, float resNum) : simResType(simResType), resNum(resNum) {}

  SimResType simResType = SimResType::黄金;
  float resNum = 0;

  static void Fields(engine::FieldList<SimRes>& f);
};

/// A list of amounts; the records are shared by whoever copies the list, and deep-copied by a clone.
using SimResList = std::vector<std::shared_ptr<SimRes>>;

/// One resource kind.
class SimResConf : public engine::Asset {
  LH_ASSET(SimResConf)
 public:
  SimRes simRes;            ///< its type (the amount is not used)
  float simResWeight = 0;   ///< weight of one unit when a worker carries it

  static void Fields(engine::FieldList<SimResConf>& f);
};
