#pragma once
/// Checks for code and content faults met while the game runs. A failed check is reported once
/// per call site ("check failed: file:line: object path: message") and yields false, so the caller
/// returns a safe value and play goes on; it never aborts:
///   if (!LH_CHECK(fight, "no FightMgr")) return;
/// Inside a component's member functions the report names the component's object (Component
/// declares its own LhCheckObject); elsewhere (a component's static functions included), or to
/// name another object, use LH_CHECK_OBJ(obj, cond, msg).
/// Use a check only where something is missing that the code or the content must provide; where
/// the game's rules say nothing happens, return silently.
#include <string>
#include <vector>

namespace engine {

class GameObject;

struct Check {
  /// Reports a failed check (the first time at this site) and returns false. `obj` may be null.
  static bool Fail(const char* file, int line, const std::string& msg, const GameObject* obj);
  /// Reports made since the last call, oldest first; tests read them to see a fault was found.
  [[nodiscard]] static std::vector<std::string> TakeReports();
  /// Failed checks since the start, repeats at one site included.
  static int failures();
  /// Forgets the sites reported and the reports not yet taken (tests start each from here).
  static void Reset();
};

}  // namespace engine

/// The object a check outside a component names: none.
inline const engine::GameObject* LhCheckObject() { return nullptr; }

#define LH_CHECK(cond, msg) \
  (static_cast<bool>(cond) || ::engine::Check::Fail(__FILE__, __LINE__, (msg), LhCheckObject()))
#define LH_CHECK_OBJ(obj, cond, msg) \
  (static_cast<bool>(cond) || ::engine::Check::Fail(__FILE__, __LINE__, (msg), (obj)))
