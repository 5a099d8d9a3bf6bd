/*
 * Turns scene assets into object trees and finds scenes by name for loading. Reading keeps the
 * JSON object nodes as they are, and each build runs them through a fresh HierarchyLoader, which
 * makes the objects first and resolves their references once all of them exist. SceneManager maps
 * a name to an asset path, loads that asset and hands it to the current World.
 */
#include "engine/Scene.h"

#include "engine/AssetStore.h"
#include "engine/Template.h"
#include "engine/World.h"

namespace engine {

void Scene::Read(const Json& j, LoadCtx& c) {
  if (!j.contains("objects") || !j["objects"].is_array()) {
    c.field = "objects";
    return c.Error("expected a list of object nodes");
  }
  objects = j["objects"];
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "type" && it.key() != "objects" && !it.key().starts_with("//")) {
      c.field = it.key();
      c.Error("unknown field");
    }
}

std::vector<std::unique_ptr<GameObject>> Scene::Build(std::vector<std::string>* problems) const {
  HierarchyLoader loader(AssetStore::Get(), AssetStore::Get().FileOf(assetPath), problems);
  std::vector<std::unique_ptr<GameObject>> roots;
  // A node that cannot be built gives null and is dropped, so one bad object does not cost the
  // scene the others.
  for (auto& n : objects)
    if (auto g = loader.Build(n)) roots.push_back(std::move(g));
  // References in a scene are paths from its top level, surviving objects included.
  loader.Finish([&roots](const std::string& p) -> GameObject* {
    size_t slash = p.find('/');
    std::string head = p.substr(0, slash);
    // Top-level names may repeat: when the first match lacks the rest of the path, the search goes
    // on with the next root of that name.
    for (auto& r : roots)
      if (r->name == head) {
        if (slash == std::string::npos) return r.get();
        if (Transform* t = r->transform().Find(p.substr(slash + 1))) return &t->gameObject();
      }
    if (World* w = World::CurrentOrNull()) return w->FindPath(p);
    return nullptr;
  });
  return roots;
}

// Tries the Scenes folder first, then takes the first listed scene whose path is the name or ends
// in "/" plus the name: "Boss" matches "Levels/Boss" but not "Levels/BigBoss". An empty result
// means not found.
std::string SceneManager::PathOf(const std::string& name) {
  auto& store = AssetStore::Get();
  std::string direct = "Scenes/" + name;
  if (!store.FileOf(direct).empty() && store.IsOfType(direct, "Scene")) return direct;
  for (auto& p : store.List(""))
    if ((p == name || p.ends_with("/" + name)) && store.IsOfType(p, "Scene")) return p;
  return {};
}

bool SceneManager::LoadScene(const std::string& name) {
  std::string path = PathOf(name);
  auto scene = path.empty() ? nullptr : AssetStore::Get().Load<Scene>(path);
  if (!scene) return false;
  World::Current().LoadScene(scene);
  return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName = name;
  std::string path = PathOf(name);
  auto scene = path.empty() ? nullptr : AssetStore::Get().Load<Scene>(path);
  if (!scene) return op;  // never completes, like a load of a scene that is not in the build
  World::Current().LoadSceneAsync(scene, op);
  return op;
}

const std::string& SceneManager::activeSceneName() { return World::Current().sceneName(); }

LH_REGISTER_ASSET(Scene);

}  // namespace engine
