// A zombie walks its row into a low slime, built from the real templates: it stops in reach, both
// strike from their animation events, the loser dies, throws its parts and fades out.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Animator.h"
#include "engine/AssetStore.h"
#include "engine/NumberText.h"
#include "engine/Random.h"
#include "engine/Skeleton.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/battle/EnemyMgr.h"
#include "game/battle/FightMgr.h"
#include "game/battle/GridMgr.h"
#include "game/frame/GameMgr.h"
#include "game/frame/catalog/GameResMgr.h"
#include "game/frame/records/LocalDataConf.h"
#include "game/units/RoleAbCo.h"
#include "game/units/RoleCo.h"
#include "game/units/RoleMoveCo.h"
#include "game/units/RoleSkillCo.h"
#include "game/units/RoleUICo.h"

namespace {

constexpr float kDuelDt = 1.f / 30;

struct Duel {
  engine::AssetStore store;
  engine::World world;
  engine::GameObject* slime = nullptr;
  engine::GameObject* zombie = nullptr;

  Duel() {
    engine::Random::Seed(7);
    store.Open(LANEHOLD_SOURCE_CONTENT);
    auto* game = world.CreateObject("GameMgr")->AddComponent<GameMgr>();
    game->isGameStarted = true;
    // One row of six grass cells, two world units apart.
    auto grass = std::make_shared<GridConf>();
    auto* gridRoot = world.CreateObject("Grid");
    auto* row = world.CreateObject("row0", gridRoot);
    for (int j = 0; j < 6; ++j) world.CreateObject("cell" + std::to_string(j), row)->transform().SetLocalPosition({2.f * j, 0, 0});
    auto* grid = world.CreateObject("GridMgr")->AddComponent<GridMgr>();
    grid->gridConfList = {grass, grass};
    grid->GridGo = gridRoot;
    // The battle's managers; with no level running, the teams are the two units by their tags.
    GameResMgr::localDataConfCache = std::make_shared<LocalDataConf>();
    world.CreateObject("GameResMgr")->AddComponent<GameResMgr>();
    world.CreateObject("EnemyMgr")->AddComponent<EnemyMgr>();
    world.CreateObject("FightMgr")->AddComponent<FightMgr>();
    slime = Spawn("Role/FightRole/Prefab/LowSlime/template", "Role/FightRole/Prefab/LowSlime/conf", "team1", {2, 0.05f, 0});
    zombie = Spawn("Role/FightRole/Prefab/Zombie/template", "Role/FightRole/Prefab/Zombie/conf", "team2", {9, 0, 0});
  }

  engine::GameObject* Spawn(const std::string& prefab, const std::string& conf, const std::string& tag, engine::Vec3 pos) {
    auto t = store.Load<engine::Template>(prefab);
    EXPECT_TRUE(t) << prefab;
    auto* go = world.Instantiate(*t);
    go->tag = tag;
    go->transform().SetPosition(pos);
    go->GetComponent<RoleAbCo>()->roleAbConf = store.Load<RoleAbConf>(conf);
    return go;
  }

  ~Duel() { GameResMgr::localDataConfCache = nullptr; }

  void Step() { world.Step(kDuelDt); }
  void Run(float seconds) {
    for (int i = 0; i < int(seconds / kDuelDt + 0.5f); ++i) Step();
  }
};

}  // namespace

TEST(UnitDuel, ZombieWalksFightsDiesAndFadesOut) {
  Duel d;
  d.Step();
  auto* slimeRole = d.slime->GetComponent<RoleCo>();
  auto* zombieAb = d.zombie->GetComponent<RoleAbCo>();
  auto* slimeAb = d.slime->GetComponent<RoleAbCo>();
  ASSERT_TRUE(slimeRole->isPlaced);
  // Linked on creation, private stats on the first frame, cells claimed by the grid-placed slime.
  EXPECT_EQ(slimeRole->rolePlayer->name, "rolePlayer");
  EXPECT_NE(slimeAb->roleAbConf, d.store.Load<RoleAbConf>("Role/FightRole/Prefab/LowSlime/conf"));
  EXPECT_FLOAT_EQ(slimeAb->roleAb.hp, 120);
  auto cell = GridMgr::instance->GetGridByGridPos(1, 0);
  ASSERT_TRUE(cell);
  EXPECT_TRUE(cell->haveRole);
  // The slime's body colour is drawn once and is opaque.
  auto* body = slimeRole->rolePlayer->GetComponent<engine::Skeleton>()->FindSlot("body");
  ASSERT_TRUE(body);
  engine::Color painted = body->color;
  EXPECT_FLOAT_EQ(painted.a, 1);
  // The stat overlay shows once asked for, with the live values.
  auto* overlay = slimeRole->roleUICo.get();
  ASSERT_TRUE(overlay);
  EXPECT_FALSE(overlay->RoleUI->activeSelf());
  overlay->showUI = true;
  d.Step();
  EXPECT_TRUE(overlay->RoleUI->activeSelf());
  EXPECT_EQ(overlay->HpGo->GetComponent<engine::Text>()->text(), "120");
  EXPECT_EQ(overlay->DamageGo->GetComponent<engine::Text>()->text(), "30");

  // The zombie walks toward -x, faces it, and stops within its reach of the slime.
  d.Run(1);
  float x1 = d.zombie->transform().position().x;
  EXPECT_LT(x1, 9);
  EXPECT_EQ(d.zombie->GetComponent<RoleCo>()->roleRole->transform().localEulerAngles().y, -180);
  d.Run(15);
  float gap = d.zombie->transform().position().x - d.slime->transform().position().x;
  EXPECT_GT(gap, 0);
  EXPECT_LT(gap, 1.8f);  // in the slime's reach
  EXPECT_LT(slimeAb->roleAb.hp, 120);
  EXPECT_EQ(body->color, painted);

  // The zombie loses: dead, "die" played, parts thrown, then gone within 1.8 s more.
  engine::Ref<engine::GameObject> zombie(d.zombie);
  for (int i = 0; i < 600 && !zombieAb->isDead; ++i) d.Step();
  ASSERT_TRUE(zombieAb->isDead);
  EXPECT_FALSE(slimeAb->isDead);
  auto* skills = d.zombie->GetComponent<RoleSkillCo>();
  EXPECT_TRUE(skills->bodyBreaking);
  EXPECT_TRUE(d.zombie->GetComponent<RoleCo>()->anim->GetBool("die"));
  d.Run(1.7f);
  ASSERT_TRUE(zombie);
  EXPECT_LT(d.zombie->GetComponent<RoleCo>()->rolePlayer->GetComponent<engine::Skeleton>()->color.a, 1);
  d.zombie = nullptr;
  d.Run(0.3f);
  EXPECT_FALSE(zombie);
}

// The overlay sets a label's text only when its figure or the text changed since: whatever else
// writes its texts, after each frame they read the unit's figures as formatted afresh.
TEST(UnitDuel, StatOverlayShowsItsFiguresWhateverWroteItsTexts) {
  Duel d;
  d.Step();
  auto* overlay = d.slime->GetComponent<RoleCo>()->roleUICo.get();
  auto* ab = d.slime->GetComponent<RoleAbCo>();
  ASSERT_TRUE(overlay && ab);
  overlay->showUI = true;
  auto hpText = [&] { return overlay->HpGo->GetComponent<engine::Text>(); };
  struct Case {
    const char* what;
    std::function<void()> change;
    int from = 0;  // the first frame after the change that must show the figures
  };
  const Case cases[] = {
      {"nothing", [] {}},
      {"another text written", [&] { hpText()->SetText("7"); }},
      {"its own text written again", [&] { hpText()->SetText(engine::NumberText(ab->roleAb.hp)); }},
      {"written away and back", [&] {
         const std::string shown = hpText()->text();
         hpText()->SetText("x");
         hpText()->SetText(shown);
       }},
      {"the figure changed", [&] { ab->roleAb.hp = 55.5f; }},
      {"the figure changed and its new text written first", [&] {
         ab->roleAb.hp = 54;
         hpText()->SetText("54");
       }},
      // The old text lives to the end of the frame and is still the one set in that frame.
      {"the text replaced by a new one", [&] {
         engine::Destroy(hpText());
         overlay->HpGo->AddComponent<engine::Text>()->SetText("new");
       }, 1},
  };
  for (const Case& k : cases) {
    k.change();
    for (int i = 0; i < 2; ++i) {
      d.Step();
      if (i < k.from) continue;
      const std::string at = std::string(k.what) + ", frame " + std::to_string(i);
      EXPECT_EQ(hpText()->text(), engine::NumberText(ab->roleAb.hp)) << at;
      EXPECT_EQ(overlay->DamageGo->GetComponent<engine::Text>()->text(), engine::NumberText(ab->roleAb.damage)) << at;
      EXPECT_EQ(overlay->ArmorGo->GetComponent<engine::Text>()->text(), engine::NumberText(ab->roleAb.armor)) << at;
    }
  }
}
