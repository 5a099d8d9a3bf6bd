// Projectiles as a player meets them: a bunny placed at the defended edge shoots the zombie walking
// down its row until it dies and never touches the one in another row; an enemy bunny's blast seed
// bursts over the player's units within its radius only.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

#include "support/Session.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

struct ShotZombieView {
  float x = 0, y = 0, hp = 0;
  bool dead = false;
};

std::vector<ShotZombieView> ZombiesIn(const json& scene) {
  std::vector<ShotZombieView> out;
  for (auto& o : scene["objects"]) {
    auto& c = o["components"];
    if (o["name"] != "僵尸" || !c.contains("RoleAbCo")) continue;
    out.push_back({o["world"][0].get<float>(), o["world"][1].get<float>(), c["RoleAbCo"]["roleAb"]["hp"].get<float>(),
                   c["RoleAbCo"]["isDead"].get<bool>()});
  }
  std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.x < b.x; });
  return out;
}

/// Projectiles still in flight (a recycled one waits off the field until the pool takes it).
std::vector<json> FlyingShots(const json& scene) {
  std::vector<json> out;
  for (auto& o : scene["objects"])
    if (o["components"].contains("BulletCo") && o["world"][0].get<float>() > -50) out.push_back(o["components"]["BulletCo"]);
  return out;
}

/// A copy of the shipped content: level 0 starts with `roles` (conf path → cells, all on the
/// player's side), its first wave is `wave` (conf path → count) at once and the rest come after ten
/// minutes; `shot` is merged into the bunny's green pea and `flags` are its slot 0's aim flags.
std::string ShootingContent(const json& roles, const json& wave, const json& shot = json::object(),
                    const json& flags = json::array()) {
  std::string dir = testsupport::ShippedContentCopy("shootcontent");
  std::string level = dir + "/Level/Conf/level0.json";
  json l = json::parse(std::ifstream(level));
  l["initRoleConf"] = json::array();
  for (auto& [conf, cells] : roles.items()) l["initRoleConf"].push_back({{"roleAbConf", conf}, {"gridPosList", cells}});
  json first = json::array();
  for (auto& [conf, n] : wave.items()) first.push_back({{"roleAb", conf}, {"roleNum", n}});
  for (auto& w : l["waveList"]) w["waveTime"] = w["waveTime"].get<int>() + 600;
  l["waveList"][0]["waveTime"] = 0;
  l["waveList"][0]["waveRoleList"] = first;
  std::ofstream(level) << l.dump();
  std::string bunny = dir + "/Role/FightRole/Prefab/PeaBunny/";
  json t = json::parse(std::ifstream(bunny + "template.json"));
  t["root"]["components"]["兔兔豌豆射手"]["bulletGreen"].update(shot);
  std::ofstream(bunny + "template.json") << t.dump();
  json c = json::parse(std::ifstream(bunny + "conf.json"));
  c["skillList"][0]["skillAimDisTypeList"] = flags;
  std::ofstream(bunny + "conf.json") << c.dump();
  return dir;
}

/// The lane row of a world height (rows are 2 apart, row 0 at y = 3).
int LaneRowOf(float y) { return int(std::lround((3 - y) / 2)); }

const char* kBunnyConf = "Role/FightRole/Prefab/PeaBunny/conf";
const char* kSlimeConf = "Role/FightRole/Prefab/LowSlime/conf";
const char* kZombieConf = "Role/FightRole/Prefab/Zombie/conf";
// Both zombies of the first wave are out after a second and a half.
const std::string kShootStart = R"([{"load": "FightScene1"}, {"frames": 3}, {"choose": "兔兔豌豆射手"}, {"startBattle": true},
    {"wait": 1.5}, {"dump": "scene", "under": "GameMgr"})";

}  // namespace

TEST(BulletSession, TheBunnyKillsTheZombieOfItsRowAndSparesAnotherRow) {
  auto content = ShootingContent(json::object(), {{kZombieConf, 2}});
  // The zombies enter random rows: take the first seed that sends them into two rows, and put the
  // bunny at the start of the first one's row.
  std::string seed;
  int row = -1;
  for (int s = 1; s <= 20 && row < 0; ++s) {
    auto probe = testsupport::RunSession(kShootStart + "]", testsupport::TempDir("probe"),
                                         {"--content", content, "--seed", std::to_string(s)});
    ASSERT_EQ(probe.exitCode, 0) << probe.err;
    auto zs = ZombiesIn(probe.Dumps("scene").at(0));
    ASSERT_EQ(zs.size(), 2u);
    if (LaneRowOf(zs[0].y) != LaneRowOf(zs[1].y)) row = LaneRowOf(zs[0].y), seed = std::to_string(s);
  }
  ASSERT_GE(row, 0) << "no seed sends the zombies into two rows";
  std::string script = kShootStart + R"(, {"place": {"role": "兔兔豌豆射手", "cell": [0, )" + std::to_string(row) + "]}}";
  for (int i = 0; i < 12; ++i) script += R"(, {"wait": 2}, {"dump": "scene", "under": "GameMgr"})";
  script += R"(, {"dump": "pool"}])";
  auto run = testsupport::RunSession(script, testsupport::TempDir("shoot"), {"--content", content, "--seed", seed});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  auto scenes = run.Dumps("scene");
  ASSERT_EQ(scenes.size(), 13u);

  bool died = false;
  float lastHp = 150;
  for (size_t i = 0; i < scenes.size(); ++i) {
    for (auto& z : ZombiesIn(scenes[i])) {
      if (LaneRowOf(z.y) != row) {
        EXPECT_EQ(z.hp, 150) << "dump " << i << ": the zombie of another row was hit";
        continue;
      }
      EXPECT_LE(z.hp, lastHp) << "dump " << i;
      EXPECT_EQ(int(150 - z.hp) % 20, 0) << "dump " << i << ": peas of 20 each";
      lastHp = z.hp;
      died |= z.dead;
    }
    for (auto& b : FlyingShots(scenes[i])) {
      EXPECT_EQ(b["row"], row) << "dump " << i;
      EXPECT_EQ(b["aimTag"], "team2") << "dump " << i;
    }
  }
  EXPECT_TRUE(died) << "the zombie of the bunny's row survived with " << lastHp;

  // With no foe left in its row the bunny holds its fire, and every pea has gone back to the pool
  // with nothing left of its last shot.
  const json& end = scenes.back();
  auto left = ZombiesIn(end);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_NE(LaneRowOf(left[0].y), row);
  EXPECT_TRUE(FlyingShots(end).empty());
  auto pool = run.Dumps("pool");
  ASSERT_EQ(pool.size(), 1u);
  ASSERT_TRUE(pool[0]["parked"].contains("豌豆子弹"));
  EXPECT_FALSE(pool[0]["parked"]["豌豆子弹"].empty());
  for (auto& pea : pool[0]["parked"]["豌豆子弹"]) {
    auto& b = pea["components"]["BulletCo"];
    EXPECT_TRUE(b["damage"].is_null() && b["bullet"].is_null() && b["hittedRole"].is_null()) << b.dump();
    EXPECT_EQ(b["hitted"], false);
    EXPECT_EQ(b["TriggerBool"], false);
    EXPECT_EQ(b["flyTime"], 0);
  }
}

TEST(BulletSession, ABlastHitsOnlyTheUnitsWithinItsRadius) {
  // An enemy bunny lobs blast seeds from the far end of a random row onto slimes standing in
  // columns 4, 3 and 2 of every row: the target, one 2 behind it and one 4 behind it.
  const json blast = {{"bullet", "Bullet/Prefab/Blast"}, {"isParabola", true}, {"isBoom", true}, {"boomDis", 2.5}, {"speed", 4}};
  json cells = json::array();
  for (int r = 0; r < 5; ++r)
    for (int c = 2; c <= 4; ++c) cells.push_back({c, r});
  struct Case {
    const char* what;
    json flags;
    bool besideHit;  ///< the slimes beside the target in the next rows, 2 away
  } cases[] = {
      {"its own row", json::array(), false},
      {"across rows", {"跨行"}, true},
  };
  for (auto& c : cases) {
    auto content = ShootingContent({{kSlimeConf, cells}}, {{kBunnyConf, 1}}, blast, c.flags);
    std::string script = kShootStart;
    for (int i = 0; i < 30; ++i) script += R"(, {"wait": 0.1}, {"dump": "scene", "under": "GameMgr"})";
    auto run = testsupport::RunSession(script + "]", testsupport::TempDir("blast"), {"--content", content});
    ASSERT_EQ(run.exitCode, 0) << c.what << ": " << run.err;
    auto scenes = run.Dumps("scene");
    // The bunny's row, and the slimes' hit points by cell in the first dump after the first blast.
    int row = -1;
    std::map<std::pair<int, int>, float> hp;
    for (auto& s : scenes) {
      for (auto& o : s["objects"]) {
        auto& comps = o["components"];
        if (!comps.contains("RoleAbCo")) continue;
        float x = o["world"][0].get<float>(), y = o["world"][1].get<float>();
        if (o["tag"] == "team2") row = LaneRowOf(y);
        else hp[{int(std::lround((x + 9) / 2)), LaneRowOf(y)}] = comps["RoleAbCo"]["roleAb"]["hp"].get<float>();
      }
      if (std::any_of(hp.begin(), hp.end(), [](auto& e) { return e.second < 120; })) break;
      hp.clear();
    }
    ASSERT_GE(row, 0) << c.what << ": no enemy bunny";
    ASSERT_EQ(hp.size(), 15u) << c.what << ": no blast";
    for (auto& [cell, left] : hp) {
      auto [column, r] = cell;
      bool hit = (r == row && column >= 3) || (c.besideHit && column == 4 && std::abs(r - row) == 1);
      EXPECT_EQ(left, hit ? 100 : 120) << c.what << ": the slime at column " << column << ", row " << r
                                       << " (the bunny's row is " << row << ")";
    }
  }
}
