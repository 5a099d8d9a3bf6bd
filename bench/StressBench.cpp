// The cases `lanehold bench` times, as benchmarks: one frame of the stress battle (the sandbox's
// grid filled with N enemies and N/4 characters), one frame of the sandbox level's own small
// battle (the base cost that bounds how fast levels play), and the start: content load and
// validation, and the first frame of "MainMenu".
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>

#include "StressBattle.h"
#include "engine/AssetStore.h"
#include "engine/ContentCheck.h"
#include "engine/Host.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Script.h"
#include "engine/Storage.h"
#include "engine/World.h"
#include "game/battle/LevelChooseMgr.h"

namespace {

/// Saves of the benchmark's battles, removed at exit.
struct StressScratch {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("lanehold-stressbench-" + std::to_string(getpid()));
  ~StressScratch() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

/// The shipped content with every level choosable, saves in a scratch folder.
engine::AssetStore& StressContent() {
  static StressScratch scratch;
  static engine::AssetStore* store = [] {
    auto* s = new engine::AssetStore;  // kept to the end: worlds of the benchmarks refer to its assets
    if (!s->Open(LANEHOLD_SOURCE_CONTENT, "")) throw std::runtime_error("cannot open " LANEHOLD_SOURCE_CONTENT);
    engine::Storage::SetRoot(scratch.dir.string());
    LevelChooseMgr::everyLevel = true;
    engine::Log::SetEcho(false);
    engine::HostBridge::Set(std::make_unique<engine::RecordingHostBridge>());
    return s;
  }();
  return *store;
}

void BM_StressFrame(benchmark::State& state) {
  StressContent();
  engine::Random::Seed(1);
  std::ostringstream dumps;
  engine::World world;
  engine::ScriptSession session(world, 0.02f, dumps);
  lanehold::StartSandbox(session);
  lanehold::FillStressBattle(int(state.range(0)));
  session.RunFrames(25);
  for (auto _ : state) session.RunFrames(1);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  engine::Log::TakeLines();
}
BENCHMARK(BM_StressFrame)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

void BM_SandboxFrame(benchmark::State& state) {
  StressContent();
  engine::Random::Seed(1);
  std::ostringstream dumps;
  engine::World world;
  engine::ScriptSession session(world, 0.02f, dumps);
  lanehold::StartSandbox(session);
  session.RunFrames(25);
  for (auto _ : state) session.RunFrames(1);
  engine::Log::TakeLines();
}
BENCHMARK(BM_SandboxFrame)->Unit(benchmark::kMicrosecond);

void BM_ContentLoad(benchmark::State& state) {
  StressContent();
  for (auto _ : state) {
    engine::AssetStore store;
    if (!store.Open(LANEHOLD_SOURCE_CONTENT, "")) throw std::runtime_error("cannot open " LANEHOLD_SOURCE_CONTENT);
    benchmark::DoNotOptimize(engine::ContentChecks::Run(store));
    store.ClearCache();
  }
}
BENCHMARK(BM_ContentLoad)->Unit(benchmark::kMillisecond);

void BM_MenuFirstFrame(benchmark::State& state) {
  StressContent();
  for (auto _ : state) {
    std::ostringstream dumps;
    engine::World world;
    engine::ScriptSession session(world, 0.02f, dumps);
    if (session.Run(engine::Json::array({{{"load", "MainMenu"}}})) != 0) throw std::runtime_error("the menu did not load");
  }
  engine::Log::TakeLines();
}
BENCHMARK(BM_MenuFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
