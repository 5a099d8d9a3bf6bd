#pragma once
/// The buildings that stand when a settlement level starts.
#include <memory>
#include <vector>

#include "engine/Asset.h"
#include "game/frame/records/SimBuildConf.h"

class SimInitBuildConf : public engine::Asset {
  LH_ASSET(SimInitBuildConf)
 public:
  std::vector<std::shared_ptr<SimBuildConf>> simBuildConfList;

  static void Fields(engine::FieldList<SimInitBuildConf>& f);
};
