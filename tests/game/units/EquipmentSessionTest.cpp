// Equipment as a player meets it: a zombie in a road-cone hat with a club walks into a row held by
// a slime (tests/data/equipment/level0.json). The hat shows its wear as the slime's bites eat the
// armour, falls off at the bite that takes the last of it, flies off and fades, also while the
// game is paused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <optional>
#include <string>
#include <vector>

#include "game/units/ConeHat.h"
#include "support/RosterSession.h"
#include "support/Session.h"

using namespace testsupport;
namespace fs = std::filesystem;

namespace {

constexpr float kFixtureHatArmour = 100;  // Weapon/Prefab/ConeHat/conf

// The battle content with the fixture level as the level a fresh start plays.
std::string EquipmentFixtureContent(const std::string& name) {
  std::string content = testsupport::ShippedContentCopy(name);
  fs::copy_file(std::string(LANEHOLD_TEST_DATA) + "/equipment/level0.json", content + "/Level/Conf/level0.json",
                fs::copy_options::overwrite_existing);
  testsupport::KeepCampaignChain(content);
  return content;
}

struct EquippedZombieView {
  float x = 0, hp = 0, armor = 0;
  bool hatSlotFull = false, handSlotFull = false;
  std::vector<std::string> pieces;  // roleWeaponList
};

struct HatView {
  std::string path, skin, layer;
  float alpha = 1;
  bool dropped = false;
  bool hasOwner = false;
};

std::optional<EquippedZombieView> FindZombieView(const nlohmann::json& scene) {
  for (auto& o : scene["objects"]) {
    auto& c = o["components"];
    if (o["name"] != "僵尸" || !c.contains("RoleWeaponCo")) continue;
    EquippedZombieView z;
    z.x = o["world"][0].get<float>();
    z.hp = c["RoleAbCo"]["roleAb"]["hp"].get<float>();
    z.armor = c["RoleAbCo"]["roleAb"]["armor"].get<float>();
    for (auto& slot : c["RoleWeaponCo"]["roleWeaponBodyList"])
      (slot["bodyName"] == "hat" ? z.hatSlotFull : z.handSlotFull) = slot["hasWeapon"].get<bool>();
    for (auto& p : c["RoleWeaponCo"]["roleWeaponList"]) z.pieces.push_back(p.get<std::string>());
    return z;
  }
  return std::nullopt;
}

std::optional<HatView> FindHatView(const nlohmann::json& scene) {
  std::optional<HatView> hat;
  for (auto& o : scene["objects"]) {
    auto& c = o["components"];
    if (c.contains("路障帽子")) {
      hat = HatView{};
      hat->path = o["path"];
      hat->dropped = c["路障帽子"]["dropped"];
      hat->hasOwner = !c["路障帽子"]["owner"].is_null();
    } else if (hat && o["path"] == hat->path + "/body") {
      hat->skin = c["Skeleton"]["skin"];
      hat->alpha = c["Skeleton"]["color"][3].get<float>();
      hat->layer = c["MeshRenderer"]["sortingLayerName"];
    }
  }
  return hat;
}

}  // namespace

TEST(EquipmentSession, TheHatWearsDownThroughItsSkinsAndFallsOff) {
  auto run = RunSession(ScriptPath("units_hat.json"), TempDir("hat_data"), {"--content", EquipmentFixtureContent("hat")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  auto scenes = run.Dumps("scene");
  ASSERT_EQ(scenes.size(), 24u);

  std::vector<std::string> stages;
  size_t drop = scenes.size();
  for (size_t i = 0; i < scenes.size() && drop == scenes.size(); ++i) {
    auto z = FindZombieView(scenes[i]);
    auto hat = FindHatView(scenes[i]);
    ASSERT_TRUE(z && hat) << "dump " << i;
    if (hat->dropped) {
      drop = i;
      break;
    }
    const char* want = 路障帽子::SkinFor(z->armor, kFixtureHatArmour);
    ASSERT_NE(want, nullptr) << "dump " << i << ": a worn hat with no armour left";
    EXPECT_EQ(hat->skin, want) << "dump " << i << " at armour " << z->armor;
    EXPECT_EQ(z->hp, 150) << "dump " << i << ": the armour takes the bites first";
    if (stages.empty() || stages.back() != hat->skin) stages.push_back(hat->skin);
  }
  EXPECT_EQ(stages, (std::vector<std::string>{"hat1", "hat2", "hat3"}));
  ASSERT_LT(drop, scenes.size()) << "the hat never fell off";

  // Off at the bite that took the last armour point: under the anchor of loose pieces, drawn
  // above the battle, its slot free and off the zombie's list; the club stays in hand.
  auto z = *FindZombieView(scenes[drop]);
  auto hat = *FindHatView(scenes[drop]);
  EXPECT_EQ(z.armor, 0);
  EXPECT_LT(z.hp, 150);
  EXPECT_EQ(hat.path, "GameMgr/tempGo/路障帽子");
  EXPECT_EQ(hat.layer, "Temp");
  EXPECT_FALSE(hat.hasOwner);
  EXPECT_FALSE(z.hatSlotFull);
  EXPECT_TRUE(z.handSlotFull);
  EXPECT_EQ(z.pieces, (std::vector<std::string>{"GameMgr/roleGo/僵尸/roleRole/rolePlayer/arm/handPoint/钉头木棒"}));

  // 0.8 s of flight and 1 s of fading: gone within two seconds.
  ASSERT_LT(drop + 4, scenes.size());
  EXPECT_FALSE(FindHatView(scenes[drop + 4]));

  // Meanwhile the zombie fought with both its bite (15) and the club in its hand (35). The slimes
  // share one name and path; each keeps its own cell, so its height tells them apart.
  auto slimeHp = [](const nlohmann::json& scene) {
    std::map<float, float> hp;
    for (auto& o : scene["objects"])
      if (o["name"] == "低阶史莱姆" && o["components"].contains("RoleAbCo"))
        hp[o["world"][1].get<float>()] = o["components"]["RoleAbCo"]["roleAb"]["hp"].get<float>();
    return hp;
  };
  std::set<float> losses;
  for (size_t i = 1; i < scenes.size(); ++i) {
    auto before = slimeHp(scenes[i - 1]);
    for (auto& [y, hp] : slimeHp(scenes[i]))
      if (before.contains(y) && before[y] > hp) losses.insert(before[y] - hp);
  }
  EXPECT_TRUE(losses.contains(15)) << "a bite; losses " << testing::PrintToString(losses);
  EXPECT_TRUE(losses.contains(35)) << "a blow of the club";
}

TEST(EquipmentSession, ADroppedHatFliesAndFadesDuringAPause) {
  auto run = RunSession(ScriptPath("units_drop_pause.json"), TempDir("pause_data"),
                        {"--content", EquipmentFixtureContent("pause")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  auto scenes = run.Dumps("scene");
  ASSERT_EQ(scenes.size(), 3u);

  auto game = FirstWith(scenes[0], "GameMgr")["components"]["GameMgr"];
  ASSERT_EQ(game["isGamePaused"], true) << "two clicks on the speed button pause the game";
  auto hat = FindHatView(scenes[0]);
  ASSERT_TRUE(hat && hat->dropped) << "the script pauses just after the hat fell off";
  EXPECT_EQ(hat->alpha, 1) << "still in flight";
  auto before = *FindZombieView(scenes[0]);

  auto fading = FindHatView(scenes[1]);
  ASSERT_TRUE(fading);
  EXPECT_LT(fading->alpha, 1);
  EXPECT_GT(fading->alpha, 0);
  EXPECT_FALSE(FindHatView(scenes[2])) << "flight and fade ran on through the pause";

  for (size_t i = 1; i < scenes.size(); ++i) {
    auto z = *FindZombieView(scenes[i]);
    EXPECT_EQ(z.x, before.x) << "dump " << i << ": the paused zombie stands still";
    EXPECT_EQ(z.hp, before.hp) << "dump " << i;
  }
}

// A starting character is placed twice over (its own first frame and the battle's placement) and
// a wave can roll a piece the character already wears: neither doubles the equipment.
TEST(EquipmentSession, EquipmentIsNeverWornTwice) {
  std::string content = EquipmentFixtureContent("twice");
  std::string path = content + "/Role/FightRole/Prefab/Zombie/template.json";
  nlohmann::json t = nlohmann::json::parse(std::ifstream(path));
  t["root"]["components"]["RoleWeaponCo"]["initWeaponList"] = nlohmann::json::parse(
      R"([{"weaponConf": "Weapon/Prefab/ConeHat/conf", "weaponBody": "hat", "equipWeaponChance": 0}])");
  std::ofstream(path) << t.dump();
  std::string level = content + "/Level/Conf/level0.json";
  nlohmann::json l = nlohmann::json::parse(std::ifstream(level));
  l["initRoleConf"].push_back(nlohmann::json::parse(R"({"roleAbConf": "Role/FightRole/Prefab/Zombie/conf", "gridPosList": [[5, 0]]})"));
  std::ofstream(level) << l.dump();

  auto run = RunSession(R"([{"load": "FightScene1"}, {"frames": 3}, {"choose": "低阶史莱姆"},
      {"startBattle": true}, {"wait": 3}, {"dump": "scene"}])",
                        TempDir("twice_data"), {"--content", content});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  auto scene = run.Dumps("scene").at(0);
  int zombies = 0;
  for (auto& o : scene["objects"]) {
    auto& c = o["components"];
    if (o["name"] != "僵尸" || !c.contains("RoleWeaponCo")) continue;
    ++zombies;
    EXPECT_EQ(c["RoleAbCo"]["roleAb"]["armor"], kFixtureHatArmour) << o["tag"] << ": one hat's armour";
    int hats = 0;
    for (auto& p : c["RoleWeaponCo"]["roleWeaponList"]) hats += p.get<std::string>().ends_with("/路障帽子");
    EXPECT_EQ(hats, 1) << o["tag"];
  }
  EXPECT_EQ(zombies, 2) << "the starting zombie and the wave's";
}
