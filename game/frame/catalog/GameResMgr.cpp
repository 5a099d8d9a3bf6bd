/*
 * Serves configurations and templates by exact name. Configuration lists are filled through
 * CachedList into static caches that outlast the scene, and Awake takes the same list objects into
 * the component, where the lookups search them through FirstNamed. Templates are not cached here:
 * a lookup goes through FromFolder, and the character lookup and the list lookups can fall back to
 * FromBundle, which needs the bundle opened by OpenBundle first and closed by UnloadBundle after.
 */
#include "game/frame/catalog/GameResMgr.h"

#include "engine/AssetStore.h"
#include "engine/Log.h"
#include "game/frame/SingleInstance.h"

namespace {

// Loads a configuration list the first time it is read, and again while it stays empty.
template <class Conf, class List>
const std::shared_ptr<List>& CachedList(std::shared_ptr<List>& list, std::shared_ptr<GameResMgr::NameList>& names,
                                        const char* folder) {
  // List and names are made together and filled in the same order, so equal indexes belong
  // together. An empty list is refilled in place, which lets components that already hold it see
  // the new entries.
  if (!list) {
    list = std::make_shared<List>();
    names = std::make_shared<GameResMgr::NameList>();
  }
  if (!list->empty()) return list;
  for (auto& conf : engine::AssetStore::Get().LoadAll<Conf>(folder)) {
    list->push_back(conf);
    names->push_back(conf->LookupKey());
  }
  return list;
}

template <class List>
typename List::value_type FirstNamed(const std::shared_ptr<List>& list, const std::string& name) {
  if (name.empty() || !list) return nullptr;
  // Null entries are skipped, and of two configurations with one name the first in the list wins.
  for (auto& conf : *list)
    if (conf && conf->LookupKey() == name) return conf;
  return nullptr;
}

}  // namespace

void GameResMgr::Awake() {
  RegisterInstance(Instance, this);
  roleAbConfList = RoleAbConf();
  simBuildConfList = SimBuildConf();
  simRoleConfList = SimRoleConf();
}

const std::shared_ptr<GameResMgr::RoleList>& GameResMgr::RoleAbConf() {
  return CachedList<::RoleAbConf>(roleAbilityCache, roleAbilityNameCache, kRoleConfFolder);
}

const std::shared_ptr<GameResMgr::BuildList>& GameResMgr::SimBuildConf() {
  return CachedList<::SimBuildConf>(buildCache, buildNameCache, kBuildConfFolder);
}

const std::shared_ptr<GameResMgr::WorkerList>& GameResMgr::SimRoleConf() {
  return CachedList<::SimRoleConf>(simRoleCache, simRoleNameCache, kSimRoleConfFolder);
}

std::shared_ptr<LocalDataConf> GameResMgr::LocalDataConf() {
  // A load that fails leaves the cache null, so the next call tries again.
  if (!localDataConfCache) localDataConfCache = engine::AssetStore::Get().Load<::LocalDataConf>(kLocalDataPath);
  return localDataConfCache;
}

// Resets only the static caches: a component already created keeps the lists it took in Awake
// until it is destroyed.
void GameResMgr::ForgetCaches() {
  roleAbilityCache.reset();
  roleAbilityNameCache.reset();
  buildCache.reset();
  buildNameCache.reset();
  simRoleCache.reset();
  simRoleNameCache.reset();
  localDataConfCache.reset();
}

std::shared_ptr<RoleAbConf> GameResMgr::GetRoleAbConf(const std::string& curRole) const {
  return FirstNamed(roleAbConfList, curRole);
}

std::shared_ptr<SimBuildConf> GameResMgr::GetSimBuildConf(const std::string& curBuild) const {
  return FirstNamed(simBuildConfList, curBuild);
}

std::shared_ptr<SimRoleConf> GameResMgr::GetSimRoleConf(const std::string& curWorker) const {
  return FirstNamed(simRoleConfList, curWorker);
}

std::string GameResMgr::BundlePath() {
  return "jar:file://" + engine::Application::dataPath() + "!/assets/roleprefabs.an";
}

void GameResMgr::OpenBundle() {
  engine::Log::WriteQuiet("jar:file://" + engine::Application::dataPath() + "!/assets/Android/roleprefabs.an");
  assetBundle = engine::AssetBundle::LoadFromFile(BundlePath());
}

void GameResMgr::UnloadBundle() {
  if (!assetBundle) return;
  // With false the templates already loaded stay usable, which RolePrefabList and FindAll rely on:
  // they return them after closing the bundle.
  assetBundle->Unload(false);
  assetBundle.reset();
}

// No cache of its own: the folder is listed again on every call, so new content is seen at once.
std::shared_ptr<engine::Template> GameResMgr::FromFolder(const std::string& folder, const std::string& name) {
  for (auto& t : engine::AssetStore::Get().LoadAll<engine::Template>(folder))
    if (t->LookupKey() == name) return t;
  return nullptr;
}

std::shared_ptr<engine::Template> GameResMgr::FromBundle(const std::string& name) {
  if (!assetBundle || !assetBundle->isOpen() || name.empty()) return nullptr;
  // Several assets can come back for one name; only a template whose own key equals it counts.
  for (auto& a : assetBundle->LoadAssetWithSubAssets(name))
    if (auto t = std::dynamic_pointer_cast<engine::Template>(a); t && t->LookupKey() == name) return t;
  return nullptr;
}

std::shared_ptr<engine::Template> GameResMgr::RolePrefabList(const std::string& name) {
  if (name.empty()) return nullptr;
  if (auto t = FromFolder(kRolePrefabFolder, name)) return t;
  // Reached only when the folder has no match, so the bundle is opened just for names that need
  // it.
  OpenBundle();
  auto t = FromBundle(name);
  UnloadBundle();
  return t;
}

std::optional<GameResMgr::TemplateMap> GameResMgr::FindAll(const std::string& folder,
                                                           const std::vector<std::string>& names) {
  // No names gives no map at all, while names that are found nowhere give an empty map.
  if (names.empty()) return std::nullopt;
  TemplateMap found;
  // Opened once for the whole list, before it is known whether a name needs it. Every list lookup
  // has this fallback, weapons and workers included, while their single-name lookups search the
  // folder alone.
  OpenBundle();
  for (auto& n : names) {
    if (auto t = FromFolder(folder, n)) {
      found.emplace(n, t);  // a name that occurs twice keeps its first entry
    } else if (auto b = FromBundle(n)) {
      found.emplace(n, b);
    }
  }
  UnloadBundle();
  return found;
}

std::optional<GameResMgr::TemplateMap> GameResMgr::RolePrefabList(const std::vector<std::string>& names) {
  return FindAll(kRolePrefabFolder, names);
}

std::shared_ptr<engine::Template> GameResMgr::WeaponPrefabList(const std::string& name) {
  return name.empty() ? nullptr : FromFolder(kWeaponPrefabFolder, name);
}

std::optional<GameResMgr::TemplateMap> GameResMgr::WeaponPrefabList(const std::vector<std::string>& names) {
  return FindAll(kWeaponPrefabFolder, names);
}

std::shared_ptr<engine::Template> GameResMgr::SimRolePrefabList(const std::string& name) {
  return name.empty() ? nullptr : FromFolder(kSimRolePrefabFolder, name);
}

std::optional<GameResMgr::TemplateMap> GameResMgr::SimRolePrefabList(const std::vector<std::string>& names) {
  return FindAll(kSimRolePrefabFolder, names);
}

std::shared_ptr<engine::Template> GameResMgr::SimAnimalPrefabList(const std::string& name) {
  return name.empty() ? nullptr : FromFolder(kAnimalPrefabFolder, name);
}

void GameResMgr::Fields(engine::FieldList<GameResMgr>& f) {
  // The dump reads the caches directly and shows an empty list before the first load, so dumping
  // loads nothing.
  f.Dumped("roleAbilityNameCache", [](const GameResMgr&) { return roleAbilityNameCache ? *roleAbilityNameCache : NameList{}; });
  f.Dumped("buildNameCache", [](const GameResMgr&) { return buildNameCache ? *buildNameCache : NameList{}; });
  f.Dumped("simRoleNameCache", [](const GameResMgr&) { return simRoleNameCache ? *simRoleNameCache : NameList{}; });
  f.Dumped("localDataConfCache", [](const GameResMgr&) { return localDataConfCache; });
  f.Dumped("assetBundle", [](const GameResMgr& g) { return g.assetBundle ? g.assetBundle->file() : std::string{}; });
}

LH_REGISTER_COMPONENT(GameResMgr);
