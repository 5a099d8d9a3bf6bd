/*
 * Lists levelConf as the asset's one field and registers the asset type.
 */
#include "game/frame/records/LocalDataConf.h"

void LocalDataConf::Fields(engine::FieldList<LocalDataConf>& f) { f("levelConf", &LocalDataConf::levelConf); }

LH_REGISTER_ASSET(LocalDataConf);
