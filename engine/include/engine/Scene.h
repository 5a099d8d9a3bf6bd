#pragma once
/// Scenes: named JSON files ("Scenes/<Name>.json": {"type": "Scene", "objects": [node, ...]})
/// loaded synchronously or over later frames.
#include <memory>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/TypesImpl.h"

namespace engine {

class Scene final : public Asset {
  LH_ASSET(Scene)
 public:
  void Read(const Json& j, LoadCtx& c) override;
  Json objects = Json::array();  ///< the object nodes, kept as authored
  /// Builds the scene's top-level objects, detached, with references resolved across them.
  std::vector<std::unique_ptr<GameObject>> Build(std::vector<std::string>* problems) const;
};

/// A background scene load.
struct AsyncOperation {
  float progress = 0;   ///< 0..1
  bool isDone = false;  ///< the new scene is in place
  std::string sceneName;
};

struct SceneManager {
  /// Queues the scene for the end of this frame. False when no such scene exists.
  static bool LoadScene(const std::string& name);
  /// Loads over the next frames; `isDone` turns true in the frame after the swap.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  static const std::string& activeSceneName();
  /// The content path of a scene by name, or empty.
  static std::string PathOf(const std::string& name);
};

}  // namespace engine
