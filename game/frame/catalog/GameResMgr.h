#pragma once
/// The asset catalogue: configuration lists loaded once from fixed resource folders and kept for
/// the whole run, exact-name lookups of configurations and templates (characters fall back to the
/// character bundle), and the one local-data asset that carries the chosen level across scenes.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/AssetBundle.h"
#include "engine/Component.h"
#include "engine/Template.h"
#include "game/frame/records/LocalDataConf.h"
#include "game/frame/records/RoleAbConf.h"
#include "game/frame/records/SimBuildConf.h"
#include "game/frame/records/SimRoleConf.h"

class GameResMgr : public engine::Component {
  LH_COMPONENT(GameResMgr)
 public:
  using RoleList = std::vector<std::shared_ptr<::RoleAbConf>>;
  using BuildList = std::vector<std::shared_ptr<::SimBuildConf>>;
  using WorkerList = std::vector<std::shared_ptr<::SimRoleConf>>;
  using NameList = std::vector<std::string>;
  using TemplateMap = std::map<std::string, std::shared_ptr<engine::Template>>;

  // Resource folders of the content.
  static constexpr const char* kRoleConfFolder = "Role";
  static constexpr const char* kBuildConfFolder = "Build/Conf";
  static constexpr const char* kSimRoleConfFolder = "Role/SimRole/Conf";
  static constexpr const char* kLocalDataPath = "Main/LocalData";
  static constexpr const char* kRolePrefabFolder = "Role/FightRole/Prefab/";
  static constexpr const char* kWeaponPrefabFolder = "Weapon/Prefab/";
  static constexpr const char* kSimRolePrefabFolder = "Role/SimRole/Prefab/";
  static constexpr const char* kAnimalPrefabFolder = "Animal/Prefab/";

  /// The catalogue of the running scene (set on creation; null once it is gone).
  static inline engine::Ref<GameResMgr> Instance;

  // Shared by every catalogue; filled once and kept for the run, across scene changes.
  static inline std::shared_ptr<RoleList> roleAbilityCache;
  static inline std::shared_ptr<NameList> roleAbilityNameCache;
  static inline std::shared_ptr<BuildList> buildCache;
  static inline std::shared_ptr<NameList> buildNameCache;
  static inline std::shared_ptr<WorkerList> simRoleCache;
  static inline std::shared_ptr<NameList> simRoleNameCache;
  static inline std::shared_ptr<::LocalDataConf> localDataConfCache;

  // The same list objects as the shared caches, taken on creation.
  std::shared_ptr<RoleList> roleAbConfList;
  std::shared_ptr<BuildList> simBuildConfList;
  std::shared_ptr<WorkerList> simRoleConfList;
  /// The character bundle while a lookup has it open (and until the scene change unloads it).
  std::shared_ptr<engine::AssetBundle> assetBundle;

  void Awake() override;

  /// Every character configuration of the "Role" folder (loaded again while the list is empty).
  static const std::shared_ptr<RoleList>& RoleAbConf();
  /// Every building configuration of "Build/Conf".
  static const std::shared_ptr<BuildList>& SimBuildConf();
  /// Every worker configuration of "Role/SimRole/Conf".
  static const std::shared_ptr<WorkerList>& SimRoleConf();
  /// The local-data asset, loaded on first use and kept for the run.
  static std::shared_ptr<::LocalDataConf> LocalDataConf();

  /// First configuration with exactly this name, or null (null at once for "").
  std::shared_ptr<::RoleAbConf> GetRoleAbConf(const std::string& curRole) const;
  std::shared_ptr<::SimBuildConf> GetSimBuildConf(const std::string& curBuild) const;
  std::shared_ptr<::SimRoleConf> GetSimRoleConf(const std::string& curWorker) const;

  /// A character template by exact name, from its folder or else the character bundle.
  std::shared_ptr<engine::Template> RolePrefabList(const std::string& name);
  /// Several templates by name; nothing for an empty list. Names found nowhere have no entry.
  std::optional<TemplateMap> RolePrefabList(const std::vector<std::string>& names);
  std::shared_ptr<engine::Template> WeaponPrefabList(const std::string& name);
  std::optional<TemplateMap> WeaponPrefabList(const std::vector<std::string>& names);
  std::shared_ptr<engine::Template> SimRolePrefabList(const std::string& name);
  std::optional<TemplateMap> SimRolePrefabList(const std::vector<std::string>& names);
  std::shared_ptr<engine::Template> SimAnimalPrefabList(const std::string& name);

  /// Closes the bundle if one is open, keeping what was loaded from it (the scene change).
  void UnloadBundle();

  /// The path of the character bundle inside the installed application.
  static std::string BundlePath();
  /// Forgets the shared caches (a different content folder was opened).
  static void ForgetCaches();

  static void Fields(engine::FieldList<GameResMgr>& f);

 private:
  /// Logs and opens the character bundle; null when it cannot be opened.
  void OpenBundle();
  std::shared_ptr<engine::Template> FromBundle(const std::string& name);
  static std::shared_ptr<engine::Template> FromFolder(const std::string& folder, const std::string& name);
  std::optional<TemplateMap> FindAll(const std::string& folder, const std::vector<std::string>& names);
};
