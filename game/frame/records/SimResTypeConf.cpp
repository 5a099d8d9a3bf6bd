/*
 * Names the fields of the table and of its rows, and registers only the table, since the rows are
 * plain records held by value inside it.
 */
#include "game/frame/records/SimResTypeConf.h"

void SimResTypeClass::Fields(engine::FieldList<SimResTypeClass>& f) {
  f("simWorkType", &SimResTypeClass::simWorkType);
  f("resType", &SimResTypeClass::resType);
  f("simResConf", &SimResTypeClass::simResConf);
  f("img", &SimResTypeClass::img);
  f("buildTypeList", &SimResTypeClass::buildTypeList);
}

void SimResTypeConf::Fields(engine::FieldList<SimResTypeConf>& f) {
  f("simResTypeList", &SimResTypeConf::simResTypeList);
}

LH_REGISTER_ASSET(SimResTypeConf);
