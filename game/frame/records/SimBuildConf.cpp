/*
 * Builds the record of a placed building and names the fields of buildings and of their
 * configuration. SimBuildConf nests a whole SimBuild, whose fields come from its own list.
 */
#include "game/frame/records/SimBuildConf.h"

#include <utility>

// The buildGo argument goes into placedGo, and the member buildGo, the template, stays null.
// Copying the list copies pointers only, so lowering an amount through this record also lowers it
// in the list passed in.
SimBuild::SimBuild(std::string buildName, SimBuildType buildType, engine::Ref<engine::GameObject> buildGo,
                   float buildHp, bool isAsset, const SimResList& simBuildReturnResList)
    : buildName(std::move(buildName)),
      buildType(buildType),
      placedGo(buildGo),
      buildHp(buildHp),
      isAsset(isAsset),
      simBuildReturnResList(simBuildReturnResList) {}

void SimBuild::Fields(engine::FieldList<SimBuild>& f) {
  f("buildName", &SimBuild::buildName);
  f("buildType", &SimBuild::buildType);
  f("buildGo", &SimBuild::buildGo).Optional();
  f("placedGo", &SimBuild::placedGo).Optional();
  f("buildHp", &SimBuild::buildHp);
  f("isAsset", &SimBuild::isAsset);
  f("simBuildReturnResList", &SimBuild::simBuildReturnResList);
}

void SimBuildConf::Fields(engine::FieldList<SimBuildConf>& f) {
  f("simBuild", &SimBuildConf::simBuild);
  f("buildNeighbor", &SimBuildConf::buildNeighbor);
  f("buildImg", &SimBuildConf::buildImg);
  f("cardCD", &SimBuildConf::cardCD);
  f("resCostList", &SimBuildConf::resCostList);
  f("buildIntro", &SimBuildConf::buildIntro);
}

LH_REGISTER_ASSET(SimBuildConf);
