/*
 * Names the fields of a resource amount and of a resource kind, which nests one amount, and
 * registers the kind.
 */
#include "game/frame/records/SimResConf.h"

void SimRes::Fields(engine::FieldList<SimRes>& f) {
  f("simResType", &SimRes::simResType);
  f("resNum", &SimRes::resNum);
}

void SimResConf::Fields(engine::FieldList<SimResConf>& f) {
  f("simRes", &SimResConf::simRes);
  f("simResWeight", &SimResConf::simResWeight);
}

LH_REGISTER_ASSET(SimResConf);
