#pragma once
/// What `lanehold check` holds every character to, beyond the template's shape: each skill slot
/// of its configuration is fired by its animation ("fight" + (slot + 1) with an AnimReleaseSkill
/// event carrying the slot), the skins its template and card start in exist in its skeleton, and
/// so do the skins its class switches to; the assets its class loads by path exist. Classes
/// register what they need from a static initialiser. Problems read "file: object: field: message".
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Component;
}

struct RosterRules {
  /// Every character whose root carries a T (or a subclass) needs these skins in its skeleton.
  template <class T>
  static bool RequireSkins(std::vector<std::string> skins) {
    return AddSkins(T::kTypeName, IsA<T>(), std::move(skins));
  }
  /// Every character whose root carries a T needs the asset at `path`; `what` says what it is for.
  template <class T>
  static bool RequireAsset(std::string path, std::string what) {
    return AddAsset(T::kTypeName, IsA<T>(), std::move(path), std::move(what));
  }

 private:
  using Is = std::function<bool(const engine::Component&)>;
  template <class T>
  static Is IsA() {
    return [](const engine::Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
  }
  static bool AddSkins(std::string type, Is is, std::vector<std::string> skins);
  static bool AddAsset(std::string type, Is is, std::string path, std::string what);
};
