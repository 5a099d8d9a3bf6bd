/*
 * Names the list of starting buildings and registers its asset type.
 */
#include "game/frame/records/SimInitBuildConf.h"

void SimInitBuildConf::Fields(engine::FieldList<SimInitBuildConf>& f) {
  f("simBuildConfList", &SimInitBuildConf::simBuildConfList);
}

LH_REGISTER_ASSET(SimInitBuildConf);
