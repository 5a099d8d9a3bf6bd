#pragma once
/// A settlement building (`SimBuild`) and its configuration (`SimBuildConf`).
#include <memory>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "game/frame/records/Enums.h"
#include "game/frame/records/SimResConf.h"

/// A building. Authored, `buildGo` is the template of its scene object; a placed building's
/// record carries its scene object in `placedGo` instead.
struct SimBuild {
  LH_RECORD(SimBuild)
  SimBuild() = default;
  /// A placed building: takes the fields and a new list holding the same records as
  /// `simBuildReturnResList` (the amounts are shared with that list, not copied).
  SimBuild(std::string buildName, SimBuildType buildType, engine::Ref<engine::GameObject> buildGo, float buildHp,
           bool isAsset, const SimResList& simBuildReturnResList);

  std::string buildName;  ///< lookup key of the configuration and save-file entry
  SimBuildType buildType = SimBuildType::主城;
  std::shared_ptr<engine::Template> buildGo;  ///< the building's template
  engine::Ref<engine::GameObject> placedGo;   ///< run time: the placed scene object
  float buildHp = 0;     ///< removed at 0 or below
  bool isAsset = false;  ///< a deposit, removed once every yield is 0
  SimResList simBuildReturnResList;  ///< what workers take (remaining amounts of a deposit)

  static void Fields(engine::FieldList<SimBuild>& f);
};

class SimBuildConf : public engine::Asset {
  LH_ASSET(SimBuildConf)
 public:
  SimBuild simBuild;
  std::vector<engine::Vec2> buildNeighbor;  ///< cell offsets from the anchor that it also covers
  std::shared_ptr<engine::Sprite> buildImg;
  float cardCD = 0;
  SimResList resCostList;  ///< price
  std::string buildIntro;

  std::string LookupKey() const override { return simBuild.buildName; }
  static void Fields(engine::FieldList<SimBuildConf>& f);
};
