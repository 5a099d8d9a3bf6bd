/*
 * Opens a JSON file of named assets through the current AssetStore and creates objects from its
 * entries on request. The bundle keeps the parsed entries and a share of what it loaded until
 * Unload, after which loading gives an empty list.
 */
#include "engine/AssetBundle.h"

#include "engine/AssetStore.h"

namespace engine {

std::string Application::dataPath() { return AssetStore::Get().root(); }

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
  std::string rel = path;
  const std::string jar = "jar:file://";
  if (rel.starts_with(jar)) {
    // The packaged form names a file in the package's assets folder, which is our content root.
    auto bang = rel.find("!/assets/");
    if (bang == std::string::npos) return nullptr;
    std::string base = rel.substr(jar.size(), bang - jar.size());
    if (base != Application::dataPath()) return nullptr;
    rel = rel.substr(bang + 9);
  }
  std::string text;
  if (!AssetStore::Get().ReadFile(rel, text)) return nullptr;
  Json j;
  if (!ParseJson(text, rel, j, nullptr)) return nullptr;
  if (!j.is_object() || !j.contains("assets") || !j["assets"].is_object()) return nullptr;
  auto b = std::make_shared<AssetBundle>();
  b->assets_ = j["assets"];
  b->file_ = rel;
  b->open_ = true;
  return b;
}

std::vector<std::shared_ptr<Asset>> AssetBundle::LoadAssetWithSubAssets(const std::string& name) {
  std::vector<std::shared_ptr<Asset>> out;
  if (!open_ || !assets_.contains(name)) return out;
  auto loadOne = [&](const std::string& n) {
    if (!assets_.contains(n)) return;
    Json j = assets_[n];
    if (j.is_object()) j.erase("subAssets");
    // The empty path keeps the asset out of the store's cache, so each call creates new objects.
    // It also leaves the name empty, hence the assignment below.
    auto a = AssetStore::Get().LoadFromJson(j, {}, file_ + "#" + n, nullptr);
    if (a) {
      a->name = n;
      out.push_back(a);
      loaded_.push_back(a);
    }
  };
  loadOne(name);
  const Json& e = assets_[name];
  if (e.is_object() && e.contains("subAssets") && e["subAssets"].is_array())
    for (auto& s : e["subAssets"])
      if (s.is_string() && s.get<std::string>() != name) loadOne(s.get<std::string>());
  return out;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  open_ = false;
  assets_ = Json();
  // Loaded objects are shared: callers that kept them keep them either way; the bundle lets go.
  (void)unloadAllLoadedObjects;
  loaded_.clear();
}

}  // namespace engine
