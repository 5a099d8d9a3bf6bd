#include "engine/Host.h"

#include <map>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Types.h"
#include "engine/World.h"

namespace engine {

namespace {
std::unique_ptr<HostBridge>& Slot() {
  static std::unique_ptr<HostBridge> bridge = std::make_unique<NullHostBridge>();
  return bridge;
}

std::map<std::string, std::string>& HostSettingsTable() {
  static std::map<std::string, std::string> settings;
  return settings;
}
}  // namespace

HostBridge& HostBridge::Get() { return *Slot(); }

void HostBridge::SetSetting(const std::string& key, const std::string& value) { HostSettingsTable()[key] = value; }

std::string HostBridge::Setting(const std::string& key) {
  auto it = HostSettingsTable().find(key);
  return it == HostSettingsTable().end() ? std::string() : it->second;
}

void HostBridge::Set(std::unique_ptr<HostBridge> bridge) {
  Slot() = bridge ? std::move(bridge) : std::make_unique<NullHostBridge>();
}

void HostBridge::Deliver(const std::string& object, const std::string& message, const std::string& value) {
  World* world = World::CurrentOrNull();
  if (!world) return;
  // The object is looked up when the message runs, not now: the host may answer a request
  // before the object that made it exists, and it may be gone again by then.
  world->Post([world, object, message, value] {
    if (GameObject* g = world->Find(object)) g->SendMessage(message, MethodArg::String(value));
    else Log::Write("host message " + message + " dropped: no object named " + object);
  });
}

}  // namespace engine
