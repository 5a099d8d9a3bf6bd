/*
 * Forwards requests to the host as calls with a fixed name and no arguments, and hands the host's
 * later report to whatever function rewardCallback holds. Callers reach the component through Ins,
 * which creates it when none exists. Awake records the first component, and a later copy does not
 * replace it while it lives.
 */
#include "game/publishing/ADSS.h"

#include "engine/Host.h"
#include "engine/World.h"

ADSS* ADSS::Ins() {
  if (registered_) return registered_.get();
  auto& world = engine::World::Current();
  // Covers a component that is already in the world but has not registered itself in Awake, so no
  // second object is made.
  if (auto* found = world.FindObjectOfType<ADSS>()) return found;
  engine::GameObject* g = world.CreateObject("ADSS");
  world.DontDestroyOnLoad(g);
  return g->AddComponent<ADSS>();
}

void ADSS::Awake() {
  if (!registered_) registered_ = this;
}

void ADSS::ShowCustomAd() { engine::HostBridge::Call("ShowAD_YS"); }
void ADSS::ShowAD_JL() { engine::HostBridge::Call("ShowAD_JL"); }
void ADSS::ShowRewardVideoAd() { ShowAD_JL(); }
void ADSS::ShowAD_Panel() { engine::HostBridge::Call("ShowAD_Panel"); }
void ADSS::ShowAD_Test() { engine::HostBridge::Call("ShowAD_Test"); }
void ADSS::StartGame() { engine::HostBridge::Call("StartGame"); }
void ADSS::GameExit() { engine::HostBridge::Call("GameExit"); }
void ADSS::CleanPackageData() { engine::HostBridge::Call("CleanPackageData"); }

void ADSS::RVCallBack() {
  // Calling an empty std::function throws, so a report that arrives before a callback is set is
  // ignored.
  if (rewardCallback) rewardCallback();
}

void ADSS::Fields(engine::FieldList<ADSS>&) {}

void ADSS::Methods(engine::MethodList<ADSS>& m) {
  m("ShowCustomAd", &ADSS::ShowCustomAd);
  m("ShowAD_JL", &ADSS::ShowAD_JL);
  m("ShowRewardVideoAd", &ADSS::ShowRewardVideoAd);
  m("ShowAD_Panel", &ADSS::ShowAD_Panel);
  m("ShowAD_Test", &ADSS::ShowAD_Test);
  m("StartGame", &ADSS::StartGame);
  m("GameExit", &ADSS::GameExit);
  m("CleanPackageData", &ADSS::CleanPackageData);
  m("RVCallBack", &ADSS::RVCallBack);
}

LH_REGISTER_COMPONENT(ADSS);
