/*
 * Lists a cell type's content fields; only the decoration may be left out.
 */
#include "game/frame/records/GridConf.h"

void GridConf::Fields(engine::FieldList<GridConf>& f) {
  f("gridType", &GridConf::gridType);
  f("gridMaterial", &GridConf::gridMaterial);
  f("gridLook", &GridConf::gridLook).Optional();
}

LH_REGISTER_ASSET(GridConf);
