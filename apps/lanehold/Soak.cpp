#include "Soak.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Commands.h"
#include "ScratchDataDir.h"
#include "engine/AssetStore.h"
#include "engine/Dump.h"
#include "engine/Host.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Script.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "game/publishing/ADSS.h"

namespace lanehold {

namespace {

using engine::Json;

// The characters a player may bring to the first level, and the cells a placement aims at: the
// lane grid and a ring around it, so some placements miss.
const char* const kRoles[] = {"低阶史莱姆", "兔兔豌豆射手"};
constexpr int kColumns = 9, kRows = 5;
// Frames in the menu after it loads, before the counts are read: its entrance tweens are done.
constexpr int kMenuFrames = 60;

/// What the world holds between battles; after every battle it must be back to the start's.
struct Counts {
  long objects = 0, routines = 0, invokes = 0, tweens = 0, pooled = 0;
  bool operator==(const Counts&) const = default;
};

Counts Measure(engine::ScriptSession& s) {
  Counts c;
  s.world.ForEachObject([&](engine::GameObject&) { ++c.objects; }, true);
  c.routines = long(s.world.routineCount());
  c.invokes = long(s.world.invokeCount());
  c.tweens = engine::Tweens::CountAll();
  if (auto* pool = engine::ScriptHooks::FindDump("pool")) {
    engine::OJson parked = (*pool)(s)["parked"];
    for (auto& list : parked) c.pooled += long(list.size());
  }
  return c;
}

std::string Describe(const Counts& c) {
  std::ostringstream o;
  o << "objects " << c.objects << ", routines " << c.routines << ", delayed calls " << c.invokes << ", tweens "
    << c.tweens << ", pooled " << c.pooled;
  return o.str();
}

/// The first object (by path) whose position is not a finite number, or "".
std::string NonFinitePosition(engine::World& w) {
  std::string found;
  w.ForEachObject(
      [&](engine::GameObject& g) {
        engine::Vec3 p = g.transform().position();
        if (found.empty() && !(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z))) found = g.Path();
      },
      true);
  return found;
}

long ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

/// One battle as a script: from the menu into the first level, a random hand, random placements,
/// speed presses and waits, then "Z" to win and back to the menu.
Json BattleScript(std::mt19937_64& rng) {
  auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; };
  auto between = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  Json steps = Json::array();
  steps.push_back({{"selectLevel", 0}});
  steps.push_back({{"frames", 30}});
  steps.push_back({{"startLevel", true}});
  std::vector<std::string> hand;
  for (const char* role : kRoles)
    if (chance(0.7)) hand.emplace_back(role);
  if (hand.empty()) hand.emplace_back(kRoles[between(0, int(std::size(kRoles)) - 1)]);
  for (auto& role : hand) steps.push_back({{"choose", role}});
  steps.push_back({{"startBattle", true}});
  const int actions = between(2, 8);
  for (int i = 0; i < actions; ++i) {
    if (chance(0.25)) steps.push_back({{"speed", true}});
    Json place = {{"role", hand[between(0, int(hand.size()) - 1)]},
                  {"cell", Json::array({between(-1, kColumns), between(-1, kRows)})},
                  {"frames", between(2, 12)}};
    if (chance(0.1)) place["cancel"] = true;
    steps.push_back({{"place", place}});
    steps.push_back({{"frames", between(1, 120)}});
  }
  steps.push_back({{"key", "Z"}});
  steps.push_back({{"frames", between(5, 60)}});
  steps.push_back({{"load", "MainMenu"}});
  steps.push_back({{"frames", kMenuFrames}});
  return steps;
}

double SecondsSince(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

}  // namespace

int SoakCommand(const CommonOptions& common, const SoakOptions& opt) {
  // Battles win and save: they go to a folder of their own unless one is named.
  CommonOptions o = common;
  ScratchDataDir scratch(o.dataDir, "lanehold-soak-");

  engine::AssetStore store;
  if (!OpenGame(o, store, true)) return 1;
  engine::Random::Seed(opt.seed);
  engine::Log::SetEcho(false);  // a thousand battles' "victory" lines would bury the report
  engine::HostBridge::Set(std::make_unique<engine::RecordingHostBridge>());
  engine::World world;
  std::ostringstream dumps;  // the soak's scripts dump nothing; a failing step's output lands here
  engine::ScriptSession session(world, opt.dt, dumps);
  std::mt19937_64 rng(opt.seed);

  auto fail = [&](int battle, const std::string& what) {
    std::cerr << "soak: battle " << battle << " of " << opt.battles << " (seed " << opt.seed << "): " << what << '\n';
    return 1;
  };
  if (session.Run(Json::array({{{"load", "MainMenu"}}, {{"frames", kMenuFrames}}})) != 0)
    return fail(0, "the menu did not load");
  ADSS::Ins();  // the ad bridge is made on first use and lives for the process: not a leak
  const Counts start = Measure(session);
  const long startBytes = ResidentBytes();
  long peakGrowth = 0;
  auto began = std::chrono::steady_clock::now(), blockBegan = began;

  for (int battle = 1; battle <= opt.battles; ++battle) {
    Json script = BattleScript(rng);
    if (session.Run(script) != 0) return fail(battle, "a step failed (above); its script: " + script.dump());
    engine::Log::TakeLines();  // kept lines are not a leak of the game's
    if (std::string at = NonFinitePosition(world); !at.empty())
      return fail(battle, "the position of \"" + at + "\" is not a finite number");
    Counts now = Measure(session);
    if (!(now == start))
      return fail(battle, "the world leaked: at the start " + Describe(start) + "; now " + Describe(now));
    const long growth = ResidentBytes() - startBytes;
    peakGrowth = std::max(peakGrowth, growth);
    if (opt.maxGrowthMb > 0 && growth > opt.maxGrowthMb * 1024L * 1024)
      return fail(battle, "resident memory grew by " + std::to_string(growth / 1024) + " KiB (limit " +
                              std::to_string(opt.maxGrowthMb * 1024L) + " KiB)");
    if (battle % 100 == 0) {
      engine::OJson line = {{"battles", battle},
                            {"objects", now.objects},
                            {"residentKiB", ResidentBytes() / 1024},
                            {"growthKiB", growth / 1024},
                            {"secondsPerBattle", SecondsSince(blockBegan) / 100}};
      std::cout << line.dump() << '\n' << std::flush;
      blockBegan = std::chrono::steady_clock::now();
    }
  }
  engine::OJson summary = {{"soak", "ok"},
                           {"battles", opt.battles},
                           {"seed", opt.seed},
                           {"objects", start.objects},
                           {"routines", start.routines},
                           {"tweens", start.tweens},
                           {"pooled", start.pooled},
                           {"peakGrowthKiB", peakGrowth / 1024},
                           {"secondsPerBattle", opt.battles ? SecondsSince(began) / opt.battles : 0.0}};
  std::cout << summary.dump() << '\n';
  return 0;
}

}  // namespace lanehold
