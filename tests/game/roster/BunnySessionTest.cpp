// The bunny shooters as a player meets them: a plain bunny fires three shots and reloads, a
// machine-gun bunny fires pairs 0.2 s apart and never reloads, a reverse bunny shoots the zombie
// that walked past it, each variant in its own skin.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "support/Roster.h"
#include "support/Session.h"

namespace {

using nlohmann::json;
using testsupport::PartOf;
using testsupport::UnitsNamed;

using testsupport::RoleConf;

const std::string kZombie = RoleConf("Zombie");

json EveryRow(int column) {
  json cells = json::array();
  for (int r = 0; r < 5; ++r) cells.push_back({column, r});
  return cells;
}

/// The launch times of the shots in flight, by shooter path and row (dump time − flight time).
std::map<int, std::set<double>> LaunchesByRow(const std::vector<json>& scenes) {
  std::map<int, std::set<double>> out;
  for (auto& s : scenes)
    for (auto& o : testsupport::ShotsInFlight(s)) {
      auto& b = o["components"]["BulletCo"];
      if (b["hitted"].get<bool>()) continue;
      out[b["row"].get<int>()].insert(std::round((s["time"].get<double>() - b["flyTime"].get<double>()) * 100) / 100);
    }
  return out;
}

/// The bunny in `row`.
json InRow(const std::vector<json>& units, int row) {
  for (auto& u : units)
    if (testsupport::UnitCell(u).second == row) return u;
  return nullptr;
}

TEST(BunnySession, APlainShooterFiresThreeShotsThenReloadsOnItsSecondSlot) {
  auto content = testsupport::RosterContent({{RoleConf("PeaBunny"), EveryRow(0)}}, {{kZombie, 1}});
  auto run = testsupport::RunSession(testsupport::RosterScript(120, 0.1), testsupport::TempDir("ammo"),
                                     {"--content", content});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  auto scenes = run.Dumps("scene");
  // The shooting bunny is the one whose ammunition changes.
  int row = -1;
  for (int r = 0; r < 5 && row < 0; ++r)
    if (InRow(UnitsNamed(scenes.back(), "兔兔豌豆射手"), r)["components"]["兔兔豌豆射手"]["bulletNum"] != 3) row = r;
  ASSERT_GE(row, 0) << "no bunny fired";
  std::vector<int> ammo;  // its ammunition, each change once
  for (auto& s : scenes) {
    json b = InRow(UnitsNamed(s, "兔兔豌豆射手"), row);
    ASSERT_TRUE(b.is_object());
    int n = b["components"]["兔兔豌豆射手"]["bulletNum"];
    auto anim = PartOf(s, b, "roleRole/rolePlayer")["components"]["Animator"];
    // The reload clip refills at 0.6 of its 0.8 s.
    if (anim["state"] == "fight2" && anim["normalizedTime"].get<float>() < 0.74f) {
      EXPECT_EQ(n, 0) << "t=" << s["time"] << ": reloading with shots left";
    }
    EXPECT_EQ(b["components"]["RoleSkillCo"]["curSkin"], "s1");
    if (ammo.empty() || ammo.back() != n) ammo.push_back(n);
  }
  ASSERT_GE(ammo.size(), 8u) << "fewer than two loads fired in 12 s";
  for (size_t i = 1; i < ammo.size(); ++i) EXPECT_EQ(ammo[i], ammo[i - 1] == 0 ? 3 : ammo[i - 1] - 1) << "change " << i;
  // Every decrement is a shot of that row (four or five fit in the window).
  auto launches = LaunchesByRow(scenes)[row];
  int shots = 0;
  for (size_t i = 1; i < ammo.size(); ++i) shots += ammo[i] < ammo[i - 1];
  EXPECT_NEAR(int(launches.size()), shots, 1);
}

TEST(BunnySession, AMachineGunFiresPairsOfShotsAndNeverReloads) {
  auto content = testsupport::RosterContent({{RoleConf("GatlingBunny"), EveryRow(0)}}, {{kZombie, 1}});
  auto run = testsupport::RunSession(testsupport::RosterScript(40, 0.25), testsupport::TempDir("pair"),
                                     {"--content", content});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  auto scenes = run.Dumps("scene");
  auto byRow = LaunchesByRow(scenes);
  ASSERT_EQ(byRow.size(), 1u) << "one row has the zombie";
  auto [row, launches] = *byRow.begin();
  std::vector<double> t(launches.begin(), launches.end());
  ASSERT_GE(t.size(), 6u);
  // Pairs: each first shot is followed 0.2 s later (plus the frame it waits for) by the second.
  size_t pairs = 0;
  for (size_t i = 0; i + 1 < t.size(); i += 2) {
    EXPECT_NEAR(t[i + 1] - t[i], 0.21, 0.015) << "shots at " << t[i] << " and " << t[i + 1];
    if (i + 2 < t.size()) {
      EXPECT_GT(t[i + 2] - t[i + 1], 1.0) << "the next pair waits for the cooldown";
    }
    ++pairs;
  }
  json last = InRow(UnitsNamed(scenes.back(), "兔兔机枪射手"), row);
  EXPECT_LT(last["components"]["兔兔豌豆射手"]["bulletNum"].get<int>(), 0) << "it counts down and never reloads";
  EXPECT_EQ(last["components"]["RoleSkillCo"]["curSkin"], "s2");
  for (auto& s : scenes)
    for (auto& b : UnitsNamed(s, "兔兔机枪射手"))
      EXPECT_NE(PartOf(s, b, "roleRole/rolePlayer")["components"]["Animator"]["state"], "fight2");
  EXPECT_GE(pairs, 3u);
}

TEST(BunnySession, AReverseBunnyShootsBackAtTheZombieThatPassedIt) {
  // Reverse bunnies in the last column of every row. A zombie enters a little before or after
  // that column: take a seed that brings it in behind the bunny (nearer the defended edge). The
  // bunny of its row shoots it in the back, toward the defended edge, until it dies.
  for (const char* name : {"兔兔反向射手", "兔兔反向机枪"}) {
    std::string folder = std::string(name) == "兔兔反向射手" ? "ReverseBunny" : "ReverseGatling";
    auto content = testsupport::RosterContent({{RoleConf(folder), EveryRow(8)}}, {{kZombie, 1}});
    std::string seed;
    for (int s = 1; s <= 20 && seed.empty(); ++s) {
      auto probe = testsupport::RunSession(testsupport::RosterScript(1, 0.1), testsupport::TempDir("probe"),
                                           {"--content", content, "--seed", std::to_string(s)});
      ASSERT_EQ(probe.exitCode, 0) << probe.err;
      auto zs = UnitsNamed(probe.Dumps("scene").at(0), "僵尸");
      if (zs.size() == 1 && zs[0]["world"][0].get<float>() < 6) seed = std::to_string(s);
    }
    ASSERT_FALSE(seed.empty()) << "no seed brings the zombie in behind the bunnies";
    auto run = testsupport::RunSession(testsupport::RosterScript(30, 0.5), testsupport::TempDir("reverse"),
                                       {"--content", content, "--seed", seed});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    bool shot = false, dead = false;
    for (auto& s : run.Dumps("scene")) {
      for (auto& o : testsupport::ShotsInFlight(s)) {
        auto& b = o["components"]["BulletCo"];
        EXPECT_LT(b["targetPos"][0].get<float>(), b["startPos"][0].get<float>()) << name << ": a shot flies forward";
        shot = true;
      }
      for (auto& z : UnitsNamed(s, "僵尸")) dead |= z["components"]["RoleAbCo"]["isDead"].get<bool>();
    }
    EXPECT_TRUE(shot) << name;
    EXPECT_TRUE(dead) << name << ": the zombie got away";
  }
}

}  // namespace
