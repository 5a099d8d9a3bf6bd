#pragma once
/// The resource table: which work yields which resource, where, and with which icon.
#include <memory>
#include <vector>

#include "engine/Asset.h"
#include "engine/Sprite.h"
#include "game/frame/records/Enums.h"
#include "game/frame/records/SimResConf.h"

/// One row of the resource table.
struct SimResTypeClass {
  LH_RECORD(SimResTypeClass)
  SimWorkType simWorkType = SimWorkType::挖矿;
  SimResType resType = SimResType::黄金;
  std::shared_ptr<SimResConf> simResConf;
  std::shared_ptr<engine::Sprite> img;  ///< icon on cost labels, pickups and stock displays
  std::vector<SimBuildType> buildTypeList;  ///< building kinds where this work is done

  static void Fields(engine::FieldList<SimResTypeClass>& f);
};

class SimResTypeConf : public engine::Asset {
  LH_ASSET(SimResTypeConf)
 public:
  std::vector<SimResTypeClass> simResTypeList;

  static void Fields(engine::FieldList<SimResTypeConf>& f);
};
