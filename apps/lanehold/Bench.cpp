#include "Bench.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "Commands.h"
#include "ScratchDataDir.h"
#include "SettlementBench.h"
#include "StressBattle.h"
#include "engine/AssetStore.h"
#include "engine/Dump.h"
#include "engine/Host.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Script.h"
#include "engine/Storage.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/battle/LevelChooseMgr.h"
#include "game/frame/save/CampaignChain.h"
#include "game/units/BulletCo.h"
#include "game/units/TeamSide.h"
#ifdef LANEHOLD_HAVE_DESKTOP
#include <SDL.h>

#include "desktop/Painter.h"
#endif

namespace lanehold {

namespace {

using Clock = std::chrono::steady_clock;
using engine::Json;

constexpr float kBenchDt = 0.02f;

double MsSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

/// Starts a fresh peak of resident memory for this process (Linux: "5" to clear_refs).
void ResetPeakResident() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
}

double PeakResidentMb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, std::size_t(p * double(v.size())))];
}

/// Runs `warmFrames` untimed, then times `frames` frames one by one (milliseconds each).
std::vector<double> TimeFrames(engine::ScriptSession& session, int warmFrames, int frames) {
  session.RunFrames(warmFrames);
  std::vector<double> times;
  times.reserve(std::size_t(frames));
  for (int f = 0; f < frames; ++f) {
    auto t = Clock::now();
    session.RunFrames(1);
    times.push_back(MsSince(t));
  }
  return times;
}

void Print(const engine::OJson& line) { std::cout << line.dump() << '\n' << std::flush; }

/// Units of both sides and flying projectiles in the world now.
std::pair<long, long> CountUnitsAndShots(engine::World& w) {
  long units = long(w.FindGameObjectsWithTag(TeamSide::kPlayer).size() + w.FindGameObjectsWithTag(TeamSide::kEnemy).size());
  long shots = 0;
  w.ForEachObject([&](engine::GameObject& g) { shots += g.GetComponent<BulletCo>() ? 1 : 0; });
  return {units, shots};
}

void StressCase(int n, int warmFrames, int frames) {
  ResetPeakResident();
  std::ostringstream dumps;
  {
    engine::World world;
    engine::ScriptSession session(world, kBenchDt, dumps);
    StartSandbox(session);
    FillStressBattle(n);
    std::vector<double> times = TimeFrames(session, warmFrames, frames);
    auto [units, shots] = CountUnitsAndShots(world);
    Print({{"case", "stress"},
           {"n", n},
           {"median_ms", Percentile(times, 0.5)},
           {"p99_ms", Percentile(times, 0.99)},
           {"frames", frames},
           {"units", units},
           {"projectiles", shots},
           {"peak_rss_mb", PeakResidentMb()}});
  }
  engine::Log::TakeLines();
}

/// The busy settlement: `workers` workers going between the deposits and the hall, `animals`
/// animals wandering and pairing in one pasture.
void SettlementCase(int workers, int animals, int warmFrames, int frames) {
  std::ostringstream dumps;
  engine::World world;
  engine::ScriptSession session(world, kBenchDt, dumps);
  StartSettlement(session);
  FillSettlement(workers, animals);
  std::vector<double> times = TimeFrames(session, warmFrames, frames);
  Print({{"case", "settlement"},
         {"workers", workers},
         {"animals", animals},
         {"median_ms", Percentile(times, 0.5)},
         {"p99_ms", Percentile(times, 0.99)}});
  engine::Log::TakeLines();
}

/// The source tree's walkthroughs of the campaign, beside the content the bench plays.
std::filesystem::path WalkthroughDir() {
  std::filesystem::path content = std::filesystem::path(engine::AssetStore::Get().root()).lexically_normal();
  if (content.filename().empty()) content = content.parent_path();
  return content.parent_path() / "tests" / "scripts" / "campaign";
}

/// Whether the last scene dump among `dumps` (one JSON object a line) shows the victory panel.
bool ShowsVictory(const std::string& dumps) {
  std::istringstream lines(dumps);
  Json scene;
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("{\"dump\":\"scene\"", 0) == 0) scene = Json::parse(line, nullptr, false);
  if (!scene.is_object()) return false;
  for (auto& o : scene["objects"])
    if (o.value("path", "") == "LaneBattle/BattleCanvas/SuccessUI") return o.value("active", false);
  return false;
}

/// Each walkthrough in campaign order, from a fresh data folder holding the save a player has when
/// the level unlocks and the random source seeded as a scripted run seeds it.
void CampaignCase() {
  const CampaignChain chain(engine::AssetStore::Get().root());
  const std::filesystem::path dir = WalkthroughDir();
  std::vector<std::pair<int, Json>> walks;
  for (int id : chain.Order()) {
    const std::filesystem::path file = dir / ("level" + std::to_string(id) + "_win.json");
    std::ifstream in(file);
    if (!in)
      throw std::runtime_error("campaign: the walkthrough of level " + std::to_string(id) + " is not at " + file.string() +
                               " (the case plays the source tree's tests/scripts/campaign beside its content)");
    Json script = Json::parse(in, nullptr, false);
    if (script.is_discarded()) throw std::runtime_error("campaign: " + file.string() + ": not valid JSON");
    walks.emplace_back(id, std::move(script));
  }
  // The level map as a player's save opens it, not every level as for the stress battle's stage.
  struct EveryLevelOff {
    bool was = LevelChooseMgr::everyLevel;
    EveryLevelOff() { LevelChooseMgr::everyLevel = false; }
    ~EveryLevelOff() { LevelChooseMgr::everyLevel = was; }
  } everyLevelOff;
  long frames = 0;
  double wallMs = 0;
  for (auto& [id, script] : walks) {
    const std::string data = engine::Storage::root();
    std::error_code ec;
    for (auto& e : std::filesystem::directory_iterator(data, ec)) std::filesystem::remove_all(e.path(), ec);
    engine::Prefs::Reload();
    if (!CampaignChain::PlantSave(data, chain.SaveWhenUnlocked(id)))
      throw std::runtime_error("campaign: cannot write the save of level " + std::to_string(id) + " into " + data);
    engine::Random::Seed(1);
    std::ostringstream dumps;
    engine::World world;
    engine::ScriptSession session(world, kBenchDt, dumps);
    auto t = Clock::now();
    const long before = long(engine::Time::frameCount);
    const int status = session.Run(script);
    wallMs += MsSince(t);
    frames += long(engine::Time::frameCount) - before;
    engine::Log::TakeLines();
    if (status != 0) throw std::runtime_error("campaign: the walkthrough of level " + std::to_string(id) + " stopped");
    if (!ShowsVictory(dumps.str()))
      throw std::runtime_error("campaign: the walkthrough of level " + std::to_string(id) + " did not win");
  }
  const double simulated = double(frames) * kBenchDt, wall = wallMs / 1000;
  Print({{"case", "campaign"},
         {"levels", walks.size()},
         {"simulated_s", simulated},
         {"wall_s", wall},
         {"realtime_factor", wall > 0 ? simulated / wall : 0.0}});
}

#ifdef LANEHOLD_HAVE_DESKTOP
/// The off-screen painter over a stress battle of 250, at the screenshot's size.
void DrawCase(int draws) {
  constexpr int kWidth = 2560, kHeight = 1440;
  std::ostringstream dumps;
  engine::World world;
  engine::ScriptSession session(world, kBenchDt, dumps);
  StartSandbox(session);
  FillStressBattle(250);
  session.RunFrames(100);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) throw std::runtime_error(std::string("no off-screen renderer: ") + SDL_GetError());
  std::vector<double> times;
  {
    desktop::Painter painter(renderer, engine::AssetStore::Get().root());
    for (int i = 0; i <= draws; ++i) {
      auto t = Clock::now();
      painter.Draw(world);
      SDL_RenderPresent(renderer);
      if (i > 0) times.push_back(MsSince(t));  // the first draw fills the texture caches
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  Print({{"case", "draw"}, {"median_ms", Percentile(times, 0.5)}});
  engine::Log::TakeLines();
}
#endif

}  // namespace

int BenchCommand(const CommonOptions& common, const BenchOptions& opt) {
  // Battles win and save: into a scratch folder unless one is named. The stress battle's stage is
  // the hidden sandbox level.
  CommonOptions o = common;
  o.everyLevel = true;
  ScratchDataDir scratch(o.dataDir, "lanehold-bench-");

  auto wanted = [&](const std::string& c) {
    return opt.cases.empty() || std::find(opt.cases.begin(), opt.cases.end(), c) != opt.cases.end();
  };
  const auto began = Clock::now();
  engine::AssetStore store;
  if (!OpenGame(o, store, true)) return 1;
  const double contentMs = MsSince(began);
  engine::Random::Seed(1);
  engine::Log::SetEcho(false);
  engine::HostBridge::Set(std::make_unique<engine::RecordingHostBridge>());
  {
    std::ostringstream dumps;
    engine::World world;
    engine::ScriptSession session(world, kBenchDt, dumps);
    if (session.Run(Json::array({{{"load", "MainMenu"}}})) != 0) {
      std::cerr << "bench: the menu did not load\n";
      return 1;
    }
    if (wanted("startup")) Print({{"case", "startup"}, {"content_ms", contentMs}, {"first_frame_ms", MsSince(began)}});
  }
  try {
    if (wanted("stress")) {
      // Frames measured shrink as the battle grows, so that a full run stays within minutes.
      std::vector<int> sizes = opt.sizes;
      if (sizes.empty()) sizes = opt.quick ? std::vector<int>{250, 1000} : std::vector<int>{250, 1000, 4000};
      for (int n : sizes)
        if (opt.quick) StressCase(n, 5, 20);
        else StressCase(n, 25, std::clamp(200000 / n, 40, 800));
    }
    if (wanted("settlement")) SettlementCase(200, 300, opt.quick ? 5 : 50, opt.quick ? 20 : 500);
    if (wanted("campaign")) CampaignCase();
#ifdef LANEHOLD_HAVE_DESKTOP
    if (wanted("draw")) DrawCase(opt.quick ? 3 : 20);
#endif
  } catch (const std::exception& e) {
    std::cerr << "bench: " << e.what() << '\n';
    return 1;
  }
  return 0;
}

}  // namespace lanehold
