#pragma once
/// Templates: object hierarchies with components, stored as JSON and cloned into the world.
///
/// An object node:
///   {"name": "bottom", "tag": "Untagged", "layer": "Default", "active": true,
///    "pos": [x, y, z], "rot": [x, y, z], "scale": [x, y, z],
///    "components": {"TypeName": {field: value, ...}, ...},
///    "children": [node, ...]}
/// or an instance of another template, changed by path below it (children removed first, then
/// overridden, then the node's own children added):
///   {"template": "Prefab/base", "name": ..., "pos": ..., "components": {...},
///    "remove": ["Body/Badge"],
///    "override": {"Body/Head": {"components": {"Skeleton": {...}}, "children": [...]}},
///    "children": [node, ...]}
/// Components new to an object must give every required field; those the instanced template
/// supplies may be changed field by field.
/// References to objects are paths from the template's root ("UI/bottom", "." for the root); in a
/// scene, paths from the top level ("Canvas/Panel").
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/TypesImpl.h"

namespace engine {

class AssetStore;

class Template final : public Asset {
  LH_ASSET(Template)
 public:
  void Read(const Json& j, LoadCtx& c) override;
  /// The prototype hierarchy (detached: no lifecycle calls ever reach it).
  std::unique_ptr<GameObject> root;
  std::string LookupKey() const override { return root ? root->name : name; }
};

/// Builds detached hierarchies from object nodes.
class HierarchyLoader {
 public:
  HierarchyLoader(AssetStore& store, std::string file, std::vector<std::string>* problems);
  /// One node (and its children). References are resolved by Finish().
  std::unique_ptr<GameObject> Build(const Json& node, const std::string& parentPath = {});
  /// Resolves every reference collected so far; `resolve` maps content paths to objects.
  void Finish(const std::function<GameObject*(const std::string&)>& resolve);
  bool ok() const { return errors_ == 0; }
  /// Levels of "children" a node may hold below it.
  static constexpr int kMaxNesting = 64;
  /// Object nodes one loader builds (a template's or a scene's file).
  static constexpr int kMaxObjects = 50000;

 private:
  void ApplyNode(GameObject& g, const Json& node, const std::string& path);
  /// The objects below `root` that an instance node's "remove" names.
  std::set<const GameObject*> Removed(GameObject& root, const Json& node, const std::string& path);
  void OverrideChildren(GameObject& g, const Json& overrides, const std::string& path);
  void Error(const std::string& object, const std::string& field, const std::string& msg);
  AssetStore& store_;
  std::string file_;
  std::vector<std::string>* problems_;
  int errors_ = 0;
  int depth_ = 0;  ///< of the node being built
  int objects_ = 0;
  std::vector<std::function<void()>> deferred_;
  std::function<GameObject*(const std::string&)> resolve_;
};

/// Copies a hierarchy outside any world: components made anew and their declared fields cloned;
/// references into the hierarchy remapped to the copies.
std::unique_ptr<GameObject> CloneHierarchy(const GameObject& original);

/// Resolves "A/B" below `root` ("." or "" is the root itself).
GameObject* FindBelow(GameObject* root, const std::string& path);

}  // namespace engine
