#pragma once
/// The hand-over between scenes: the level chosen on the level-selection screen. One such asset
/// exists; the catalogue keeps it loaded for the whole run so the choice survives the scene change.
#include <memory>

#include "engine/Asset.h"
#include "game/frame/records/LevelConf.h"

class LocalDataConf : public engine::Asset {
  LH_ASSET(LocalDataConf)
 public:
  std::shared_ptr<LevelConf> levelConf;

  static void Fields(engine::FieldList<LocalDataConf>& f);
};
