#include "game/frame/records/GridConf.h"

void GridConf::Fields(engine::FieldList<GridConf>& f) {
  f("gridType", &GridConf::gridType);
  f("gridMaterial", &GridConf::gridMaterial);
}

LH_REGISTER_ASSET(GridConf);
