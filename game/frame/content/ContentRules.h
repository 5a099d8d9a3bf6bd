#pragma once
/// The game's own content rules, run by `lanehold check` and before the game starts: unique lookup
/// names, waves numbered by position and in time order, the local-data asset, the character
/// bundle, and the components every template of a folder needs. Problems read
/// "file: object: field: message".
#include <string>
#include <vector>

namespace engine {
class AssetStore;
}

struct ContentRules {
  /// Every template in `folder` (and below) must carry a component of type `component`.
  /// Registered by the subsystems that clone those templates.
  static bool RequireComponent(const std::string& folder, const std::string& component);
  /// Runs the rules on the open content, appending problems.
  static void Check(engine::AssetStore& store, std::vector<std::string>& problems);
};
