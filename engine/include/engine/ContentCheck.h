#pragma once
/// Validation of the whole content: every asset, template and scene is loaded and every problem
/// reported as "file: object: field: message". The game adds its own rules with Add().
#include <functional>
#include <string>
#include <vector>

namespace engine {

class AssetStore;

struct ContentChecks {
  using Check = std::function<void(AssetStore&, std::vector<std::string>& problems)>;
  /// Registers a rule (from a static initialiser).
  static bool Add(Check c);
  /// Loads everything and runs every rule; the problems, in a stable order.
  static std::vector<std::string> Run(AssetStore& store);
};

}  // namespace engine
