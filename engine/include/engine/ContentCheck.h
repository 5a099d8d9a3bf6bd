#pragma once
/// Validation of the whole content: every asset, template and scene is loaded and every problem
/// reported as "file: object: field: message". The game adds its own rules with Add().
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AssetStore;
class GameObject;
class Scene;

struct ContentChecks {
  using Check = std::function<void(AssetStore&, std::vector<std::string>& problems)>;
  /// Registers a rule (from a static initialiser).
  static bool Add(Check c);
  /// Loads everything and runs every rule; the problems, in a stable order.
  static std::vector<std::string> Run(AssetStore& store);

  using Roots = std::vector<std::unique_ptr<GameObject>>;
  /// A scene's top-level objects as the running check built them, shared by every rule (a scene's
  /// build is the dearest step of a check); read them only. Outside a check, or where that build
  /// stopped, the scene is built now into `fresh`. The build's problems were the load's to report.
  static const Roots& SceneRoots(const Scene& scene, Roots& fresh);
};

}  // namespace engine
