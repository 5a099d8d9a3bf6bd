#pragma once
/// A bundle file: several assets (templates above all) in one JSON file, opened, searched by name
/// and closed. Format: {"type": "AssetBundle", "assets": {"<name>": <asset JSON with "type">, ...}}.
/// An asset's sub-assets are the assets its JSON names in "subAssets" (a list of names).
#include <memory>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/Json.h"

namespace engine {

class AssetBundle {
 public:
  /// Opens a bundle inside the installed content: a content-relative file, or the packaged form
  /// "jar:file://<data path>!/assets/<file>". Null when it cannot be read.
  static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path);
  /// The named asset followed by its sub-assets; empty when absent.
  std::vector<std::shared_ptr<Asset>> LoadAssetWithSubAssets(const std::string& name);
  /// Closes the bundle. Loaded objects stay alive when `unloadAllLoadedObjects` is false.
  void Unload(bool unloadAllLoadedObjects);
  bool isOpen() const { return open_; }
  const std::string& file() const { return file_; }

 private:
  Json assets_;
  std::string file_;
  bool open_ = false;
  std::vector<std::shared_ptr<Asset>> loaded_;
};

/// Where the installed content lives (the content folder on desktop).
struct Application {
  static std::string dataPath();
  /// Asks the frame loop to end the game after the current frame.
  static void Quit() { quitRequested_ = true; }
  static bool quitRequested() { return quitRequested_; }

 private:
  static inline bool quitRequested_ = false;
};

}  // namespace engine
