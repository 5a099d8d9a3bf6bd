/*
 * Forwards a click on the entry to the host and registers the two methods that are reached by
 * name.
 */
#include "game/publishing/MoreGameManager.h"

#include "engine/Host.h"

void MoreGameManager::MoreGame() { engine::HostBridge::Call("MoreGame"); }

void MoreGameManager::Fields(engine::FieldList<MoreGameManager>&) {}

void MoreGameManager::Methods(engine::MethodList<MoreGameManager>& m) {
  // This string must stay equal to what CallbackMethod returns.
  m("setMoreGame", &MoreGameManager::setMoreGame);
  m("MoreGame", &MoreGameManager::MoreGame);
}

LH_REGISTER_COMPONENT(MoreGameManager);
