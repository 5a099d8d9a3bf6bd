#pragma once
/// The game's own content rules, run by `lanehold check` and before the game starts: unique lookup
/// names, waves numbered by position and in time order, the local-data asset, the character
/// bundle, the references of the levels, and the shape the code expects of the templates it
/// clones. Problems read "file: object: field: message".
#include <functional>
#include <string>
#include <vector>

namespace engine {
class AssetStore;
class Component;
}  // namespace engine

struct ContentRules {
  /// Every template at `where` must carry, on the object at `path` below its root ("" for the
  /// root), a component of type T or of a subclass. `where` is a folder ending in "/" (its
  /// templates and those below), one template's content path, or "Type.field": every template
  /// that field of a component refers to in any template or scene ("UIMgr.roleCard").
  /// Registered from a static initialiser by the subsystem whose code needs the component.
  template <class T>
  static bool RequireComponent(const std::string& where, const std::string& path = "") {
    return AddComponentRule(where, path, T::kTypeName,
                            [](const engine::Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
  }
  /// Every template at `where` must have an object at `path`; with `first`, that object must be
  /// its parent's first child (for parts the code finds by position).
  static bool RequireChild(const std::string& where, const std::string& path, bool first = false);
  /// Every character template whose root carries a T (or a subclass) needs the character
  /// `partner`, a template and a configuration: the class calls it by name.
  template <class T>
  static bool RequirePartner(const std::string& partner) {
    return AddPartnerRule(T::kTypeName, partner,
                          [](const engine::Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
  }
  /// A rule of its own, for a subsystem whose content needs more than a shape: it appends its
  /// problems. Registered from a static initialiser.
  static bool AddCheck(std::function<void(engine::AssetStore&, std::vector<std::string>&)> check);
  /// A problem as every rule writes it: "file: object: field: message" (the asset's file found
  /// from its content path).
  static std::string Problem(engine::AssetStore& store, const std::string& path, const std::string& object,
                             const std::string& field, const std::string& msg);
  /// Runs the rules on the open content, appending problems.
  static void Check(engine::AssetStore& store, std::vector<std::string>& problems);

 private:
  static bool AddComponentRule(const std::string& where, const std::string& path, const std::string& type,
                               std::function<bool(const engine::Component&)> is);
  static bool AddPartnerRule(const std::string& type, const std::string& partner,
                             std::function<bool(const engine::Component&)> is);
};
