/*
 * Passes a click on the entry to the host and registers both methods under their names.
 */
#include "game/publishing/PolicyManager.h"

#include "engine/Host.h"

void PolicyManager::Policy() { engine::HostBridge::Call("Policy"); }

void PolicyManager::Fields(engine::FieldList<PolicyManager>&) {}

void PolicyManager::Methods(engine::MethodList<PolicyManager>& m) {
  // Must match the string CallbackMethod returns, letter for letter.
  m("setPolicy", &PolicyManager::setPolicy);
  m("Policy", &PolicyManager::Policy);
}

LH_REGISTER_COMPONENT(PolicyManager);
