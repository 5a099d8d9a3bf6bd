/*
 * Gets the game from its menu into a battle by script, then fills that battle with units.
 * FillStressBattle works on the managers found in the game's singletons, so StartSandbox, or
 * another way into a battle, has to come first. The two sides take different routes: characters
 * are written into the level's conf and placed by the fight manager, while enemies are
 * instantiated one by one from their templates and set up here. Both functions report failure by
 * throwing.
 */
#include "StressBattle.h"

#include <stdexcept>
#include <string>

#include "engine/AssetStore.h"
#include "engine/Random.h"
#include "engine/Script.h"
#include "engine/World.h"
#include "game/battle/EnemyMgr.h"
#include "game/battle/FightMgr.h"
#include "game/battle/GridMgr.h"
#include "game/frame/GameMgr.h"
#include "game/frame/catalog/GameResMgr.h"
#include "game/frame/records/LevelConf.h"
#include "game/frame/records/RoleAbConf.h"
#include "game/frame/records/WeaponConf.h"
#include "game/units/RoleAbCo.h"
#include "game/units/RoleCo.h"
#include "game/units/RoleWeaponCo.h"
#include "game/units/TeamSide.h"

namespace lanehold {

namespace {

const char* const kRolePrefabs = "Role/FightRole/Prefab/";
// The stress battle's sides. Enemies: walkers (some with cone hats or clubs), a flyer, a leaper.
// Players: shooters, the ice fairy, melee, walls, a water platform.
const char* const kEnemyKinds[] = {"Zombie", "Zombie", "Zombie", "StickyGoo", "LittleBat", "GiantHound", "RiceLeaf"};
const char* const kPlayerKinds[] = {"PeaBunny", "GatlingBunny", "RindPitcher", "IceFairy",    "NutGeneral",
                                    "LowSlime", "Garlic",       "ButterCorn",  "ReverseBunny", "SurfLily"};

// The kind is the folder name, so "Zombie" loads Role/FightRole/Prefab/Zombie/conf.
std::shared_ptr<RoleAbConf> RoleConf(const std::string& kind) {
  return engine::AssetStore::Get().Load<RoleAbConf>(kRolePrefabs + kind + "/conf");
}

}  // namespace

void StartSandbox(engine::ScriptSession& s) {
  engine::Json steps = engine::Json::array({{{"load", "MainMenu"}},
                            {{"frames", 40}},
                            {{"selectLevel", kSandboxLevel}},
                            {{"frames", 30}},
                            {{"startLevel", true}},
                            {{"startBattle", true}}});
  if (s.Run(steps) != 0) throw std::runtime_error("the sandbox battle did not start");
}

void FillStressBattle(int n) {
  auto* enemies = EnemyMgr::Instance.get();
  auto* fight = FightMgr::Instance.get();
  auto* grid = GridMgr::instance.get();
  auto* res = GameResMgr::Instance.get();
  // The empty check also matters further down, where the row is picked by a remainder of this
  // list's size.
  if (!enemies || !enemies->levelConf || !fight || !grid || !res || grid->lastColumnGridList.empty())
    throw std::runtime_error("the sandbox battle has no battle managers");
  enemies->levelConf->waveList.clear();  // the stress enemies replace the sandbox's waves
  enemies->levelConf->initRoleConf.clear();
  // n = 40 places ten characters, one of each kind; n below 4 places none.
  for (int i = 0; i < n / 4; ++i) {
    RoleAndGrid entry;
    entry.roleAbConf = RoleConf(kPlayerKinds[i % std::size(kPlayerKinds)]);
    // Goes through five by five cells in turn: i = 7 gives (2, 1), and i = 25 is back at (0, 0),
    // on top of the first character.
    entry.gridPosList.push_back({float(i % 5), float((i / 5) % 5)});
    enemies->levelConf->initRoleConf.push_back(entry);
  }
  fight->InitRole();

  auto hat = engine::AssetStore::Get().Load<WeaponConf>("Weapon/Prefab/ConeHat/conf");
  auto club = engine::AssetStore::Get().Load<WeaponConf>("Weapon/Prefab/Club/conf");
  GameMgr* game = GameMgr::instance.get();
  engine::World& world = *fight->gameObject().world();
  for (int i = 0; i < n; ++i) {
    const std::string kind = kEnemyKinds[i % std::size(kEnemyKinds)];
    auto conf = RoleConf(kind);
    auto tmpl = conf ? res->RolePrefabList(conf->roleName) : nullptr;
    // Past this check conf is not null either, since a missing conf leaves tmpl null.
    if (!tmpl || !tmpl->root) throw std::runtime_error("no template for the enemy " + kind);
    const auto& lanes = grid->lastColumnGridList;
    auto& cell = lanes[std::size_t(i) % lanes.size()];
    float behind = engine::Random::Range(-1.0f, 24.0f);
    engine::GameObject* enemy = world.Instantiate(*tmpl, game ? game->roleGo.get() : nullptr);
    enemy->transform().SetPosition({cell->pos.x + behind, cell->pos.y, cell->pos.z});
    if (auto* ab = enemy->GetComponent<RoleAbCo>()) ab->roleAbConf = conf;
    auto* role = enemy->GetComponent<RoleCo>();
    // Only the plain walkers are armed: i = 0 gets hat and club, 1 neither, 2 the hat, 9 the club.
    if (role && role->roleWeaponCo && kind == "Zombie") {
      if (hat && i % 2 == 0) role->roleWeaponCo->EquipWeapon(hat, RoleWeaponBodyEnum::hat);
      if (club && i % 3 == 0) role->roleWeaponCo->EquipWeapon(club, RoleWeaponBodyEnum::hand1);
    }
    enemy->tag = TeamSide::kEnemy;
    enemy->name = conf->roleName;
  }
}

}  // namespace lanehold
