#include "game/frame/content/ContentRules.h"

#include <map>
#include <memory>
#include <utility>

#include "engine/AssetBundle.h"
#include "engine/AssetStore.h"
#include "engine/Component.h"
#include "engine/ContentCheck.h"
#include "engine/Template.h"
#include "game/frame/catalog/GameResMgr.h"
#include "game/frame/records/AnimalConf.h"
#include "game/frame/records/LevelConf.h"
#include "game/frame/records/LocalDataConf.h"
#include "game/frame/records/RoleAbConf.h"
#include "game/frame/records/SimBuildConf.h"
#include "game/frame/records/SimRoleConf.h"
#include "game/frame/records/WeaponConf.h"

namespace {

std::vector<std::pair<std::string, std::string>>& Required() {
  static std::vector<std::pair<std::string, std::string>> r;
  return r;
}

std::string Problem(engine::AssetStore& store, const std::string& path, const std::string& object,
                    const std::string& field, const std::string& msg) {
  std::string file = store.FileOf(path);
  return (file.empty() ? path : file) + ": " + (object.empty() ? "-" : object) + ": " + field + ": " + msg;
}

// Lookups take the first match, so a second asset with the same name would never be found.
template <class T>
void UniqueNames(engine::AssetStore& store, const char* field, std::vector<std::string>& problems) {
  std::map<std::string, std::string> seen;
  for (auto& a : store.LoadAll<T>("")) {
    std::string key = a->LookupKey();
    if (key.empty() && std::string(field) != "levelId") {
      problems.push_back(Problem(store, a->assetPath, a->name, field, "empty name"));
      continue;
    }
    auto [it, fresh] = seen.emplace(key, a->assetPath);
    if (!fresh)
      problems.push_back(Problem(store, a->assetPath, a->name, field,
                                 "\"" + key + "\" is already used by " + store.FileOf(it->second)));
  }
}

void Waves(engine::AssetStore& store, std::vector<std::string>& problems) {
  for (auto& level : store.LoadAll<LevelConf>("")) {
    for (size_t i = 0; i < level->waveList.size(); ++i) {
      const auto& w = level->waveList[i];
      std::string field = "waveList[" + std::to_string(i) + "]";
      if (w.waveId != int(i))
        problems.push_back(Problem(store, level->assetPath, level->name, field + ".waveId",
                                   "is " + std::to_string(w.waveId) + ", must equal its position " + std::to_string(i)));
      if (i > 0 && w.waveTime < level->waveList[i - 1].waveTime)
        problems.push_back(Problem(store, level->assetPath, level->name, field + ".waveTime",
                                   "is " + std::to_string(w.waveTime) + ", earlier than the wave before it (" +
                                       std::to_string(level->waveList[i - 1].waveTime) + ")"));
      for (size_t r = 0; r < w.waveRoleList.size(); ++r)
        if (!w.waveRoleList[r].roleAb)
          problems.push_back(Problem(store, level->assetPath, level->name,
                                     field + ".waveRoleList[" + std::to_string(r) + "].roleAb", "no character"));
    }
  }
}

// Only game content needs the hand-over asset: content with levels or the level-selection scene.
void LocalData(engine::AssetStore& store, std::vector<std::string>& problems) {
  const std::string path = GameResMgr::kLocalDataPath;
  if (store.LoadAll<LevelConf>("").empty() && store.FileOf("Scenes/MainMenu").empty()) return;
  auto local = store.Load<LocalDataConf>(path);
  if (!local) {
    problems.push_back(path + ": -: -: the local-data asset (a LocalDataConf) is missing");
    return;
  }
  if (!local->levelConf) problems.push_back(Problem(store, path, local->name, "levelConf", "no level chosen"));
}

void Buildings(engine::AssetStore& store, std::vector<std::string>& problems) {
  for (auto& b : store.LoadAll<SimBuildConf>(""))
    if (!b->simBuild.buildGo)
      problems.push_back(Problem(store, b->assetPath, b->name, "simBuild.buildGo", "no template"));
}

void Bundle(engine::AssetStore& store, std::vector<std::string>& problems) {
  const std::string file = "roleprefabs.an";
  std::string text;
  if (!store.ReadFile(file, text)) return;  // no bundle: lookups stay in the folders
  engine::Json j;
  if (!engine::ParseJson(text, file, j, &problems)) return;
  if (!j.is_object() || !j.contains("assets") || !j["assets"].is_object()) {
    problems.push_back(file + ": -: assets: expected an object of named assets");
    return;
  }
  for (auto& [name, entry] : j["assets"].items()) {
    engine::Json body = entry;
    if (body.is_object()) body.erase("subAssets");
    auto a = store.LoadFromJson(body, {}, file + "#" + name, &problems);
    auto t = std::dynamic_pointer_cast<engine::Template>(a);
    if (a && !t) problems.push_back(file + ": " + name + ": type: a character bundle holds templates");
    if (t && t->LookupKey() != name)
      problems.push_back(file + ": " + name + ": root.name: is \"" + t->LookupKey() + "\", must equal the entry name");
  }
}

bool HasComponent(const engine::GameObject& g, const std::string& type) {
  for (auto& c : g.components())
    if (c->Type().name == type) return true;
  return false;
}

void TemplateComponents(engine::AssetStore& store, std::vector<std::string>& problems) {
  for (auto& [folder, component] : Required())
    for (auto& t : store.LoadAll<engine::Template>(folder))
      if (t->root && !HasComponent(*t->root, component))
        problems.push_back(Problem(store, t->assetPath, t->root->name, "components", "needs a " + component));
}

const bool registered = engine::ContentChecks::Add([](engine::AssetStore& store, std::vector<std::string>& p) {
  ContentRules::Check(store, p);
});

}  // namespace

bool ContentRules::RequireComponent(const std::string& folder, const std::string& component) {
  Required().emplace_back(folder, component);
  return true;
}

void ContentRules::Check(engine::AssetStore& store, std::vector<std::string>& problems) {
  UniqueNames<RoleAbConf>(store, "roleName", problems);
  UniqueNames<SimBuildConf>(store, "simBuild.buildName", problems);
  UniqueNames<SimRoleConf>(store, "simRoleAb.roleName", problems);
  UniqueNames<LevelConf>(store, "levelId", problems);
  UniqueNames<WeaponConf>(store, "weapon.weaponName", problems);
  UniqueNames<AnimalConf>(store, "simAnimal.animalName", problems);
  Waves(store, problems);
  LocalData(store, problems);
  Buildings(store, problems);
  Bundle(store, problems);
  TemplateComponents(store, problems);
}
