// Cost of drawing one frame of the desktop edition onto SDL's software renderer (the fallback
// without a GPU, and what off-screen screenshots use): the level selection, and a running level-0
// battle with units of both sides on the grid. Only Painter::Draw is timed, no picture encoding;
// the painter is kept across frames as the window keeps it.
#ifdef LANEHOLD_HAVE_DESKTOP
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "desktop/Painter.h"
#include "engine/AssetStore.h"
#include "engine/Host.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Script.h"
#include "engine/Storage.h"
#include "engine/World.h"

namespace {

// The menu after its fade-in.
const char* const kMenu = R"([{"load": "MainMenu"}, {"frames": 90}])";

// Two characters of each kind placed while the first waves walk in, then time for the zombies to
// reach the grid and the bunnies to shoot.
const char* const kBattle = R"([
  {"load": "MainMenu"}, {"frames": 30}, {"selectLevel": 0}, {"frames": 30}, {"startLevel": true},
  {"choose": "低阶史莱姆"}, {"choose": "兔兔豌豆射手"}, {"startBattle": true},
  {"place": {"role": "兔兔豌豆射手", "cell": [1, 1]}}, {"place": {"role": "低阶史莱姆", "cell": [3, 2]}},
  {"wait": 8}, {"place": {"role": "兔兔豌豆射手", "cell": [1, 3]}},
  {"wait": 8}, {"place": {"role": "低阶史莱姆", "cell": [3, 0]}},
  {"wait": 14}
])";

constexpr float kFrameSeconds = 0.02f;

// The content and a save folder of its own, opened once for the whole run.
bool OpenContent() {
  static engine::AssetStore store;
  static const bool ok = [] {
    if (!store.Open(LANEHOLD_SOURCE_CONTENT, LANEHOLD_CONTENT_INDEX)) return false;
    auto dir = std::filesystem::temp_directory_path() / ("lanehold-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    engine::Storage::SetRoot(dir.string());
    engine::HostBridge::Set(std::make_unique<engine::RecordingHostBridge>());
    return true;
  }();
  return ok;
}

// Plays `script` from a fresh start, then draws the world as it stands, frame after frame, at
// range(0) x range(1) pixels.
void PaintScene(benchmark::State& state, const char* script) {
  if (!OpenContent()) {
    state.SkipWithError("cannot open the content");
    return;
  }
  const int width = int(state.range(0)), height = int(state.range(1));
  engine::Screen::width = 2560;  // the script clicks on the reference screen
  engine::Screen::height = 1440;
  engine::Random::Seed(1);
  engine::World world;
  std::ostringstream dumps;
  engine::ScriptSession session(world, kFrameSeconds, dumps);
  if (session.Run(engine::Json::parse(script)) != 0) {
    state.SkipWithError("the setting-up script stopped");
    return;
  }
  engine::Screen::width = width;
  engine::Screen::height = height;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) {
    state.SkipWithError(SDL_GetError());
    if (surface) SDL_FreeSurface(surface);
    return;
  }
  {
    lanehold::desktop::Painter painter(renderer, engine::AssetStore::Get().root());
    painter.Draw(world);  // the pictures and labels are loaded once, as in the window
    for (auto _ : state) {
      painter.Draw(world);
      SDL_RenderFlush(renderer);
      benchmark::ClobberMemory();
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

void BM_PaintMenu(benchmark::State& state) { PaintScene(state, kMenu); }
void BM_PaintBattle(benchmark::State& state) { PaintScene(state, kBattle); }

BENCHMARK(BM_PaintMenu)->Args({1280, 720})->Args({2560, 1440})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintBattle)->Args({1280, 720})->Args({2560, 1440})->Unit(benchmark::kMillisecond);

}  // namespace
#endif  // LANEHOLD_HAVE_DESKTOP
