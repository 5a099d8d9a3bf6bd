// {"dump": "pool"}: the objects parked in the pool, by pool key in name order; within a key the
// object the next request takes comes first. Parked objects are hidden, so the scene dump leaves
// them out; this is where a script sees them.
#include "engine/Dump.h"
#include "engine/Script.h"
#include "game/frame/catalog/PoolMgr.h"

namespace {

engine::OJson DumpPool(engine::ScriptSession&) {
  engine::OJson keys = engine::OJson::object();
  for (auto& [key, list] : PoolMgr::Instance().poolDataDic) {
    engine::OJson objects = engine::OJson::array();
    // An object that went away with something else is skipped when taken, so it is left out here.
    for (auto& ref : list)
      if (ref) objects.push_back(engine::DumpObject(*ref));
    keys[key] = std::move(objects);
  }
  return {{"parked", std::move(keys)}};
}

const bool registered = engine::ScriptHooks::RegisterDump("pool", DumpPool);

}  // namespace
