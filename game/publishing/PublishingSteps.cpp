// The gate in scripted sessions: {"dump": "gate"} asks it as the host integration would.
#include "engine/Script.h"
#include "game/publishing/AreaAdMgr.h"

namespace {

// Makes the gate on first use and has it ask its questions (each only once per process).
engine::OJson DumpGate(engine::ScriptSession&) {
  AreaAdMgr* gate = AreaAdMgr::Ins();
  gate->CreateInstance();
  return {{"restricted", gate->是禁区},
          {"isWorkDay", gate->IsWorkDay()},
          {"inFreeTime", AreaAdMgr::InFreeTime()},
          {"isWeekend", AreaAdMgr::IsWeekend()}};
}

const bool gateDumpRegistered = engine::ScriptHooks::RegisterDump("gate", DumpGate);

}  // namespace
