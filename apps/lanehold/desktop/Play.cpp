#include "Play.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <iostream>
#include <memory>

#include "../Commands.h"
#include "InputFeeder.h"
#include "Painter.h"
#include "Screenshot.h"
#include "Viewport.h"
#include "engine/AssetBundle.h"
#include "engine/AssetStore.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Replay.h"
#include "engine/Scene.h"
#include "engine/World.h"
#ifdef LANEHOLD_HAVE_MIXER
#include "MixerAudio.h"
#endif

namespace lanehold::desktop {

namespace {

// A stall (a window drag, a debugger) must not move the game by more than this in one frame.
constexpr float kMaxFrameSeconds = 0.1f;
// Off-screen pictures run on the same fixed frame time as scripted sessions.
constexpr float kFixedFrameSeconds = 0.02f;
// Without vertical sync the loop waits out the rest of a 60th of a second per frame.
constexpr double kUnsyncedFrameSeconds = 1.0 / 60;
// With vertical sync presenting waits for the display; the loop still waits out most of a
// display frame so that a driver that claims sync but does not wait cannot make it spin.
constexpr double kSyncedFrameShare = 0.9;

bool StartScene(const PlayOptions& p) {
  if (engine::SceneManager::LoadScene(p.scene)) {
    engine::Replay::NoteLoad(p.scene);
    return true;
  }
  std::cerr << "lanehold: no scene named \"" << p.scene << "\" in " << engine::AssetStore::Get().root() << '\n';
  return false;
}

std::uint64_t SeedOf(const PlayOptions& p, std::uint64_t fallback) { return p.seed ? *p.seed : fallback; }

// Sound while the window lives; silent when there is no sound output.
class Sound {
 public:
  explicit Sound(const std::string& contentRoot) {
#ifdef LANEHOLD_HAVE_MIXER
    device_ = std::make_unique<MixerAudio>(contentRoot);
    if (device_->ok()) engine::AudioDevice::SetCurrent(device_.get());
#else
    (void)contentRoot;
#endif
  }
  ~Sound() {
#ifdef LANEHOLD_HAVE_MIXER
    if (engine::AudioDevice::current() == device_.get()) engine::AudioDevice::SetCurrent(nullptr);
#endif
  }

 private:
#ifdef LANEHOLD_HAVE_MIXER
  std::unique_ptr<MixerAudio> device_;
#endif
};

// The window and its renderer; empty (with `problem` set) when there is no display to open it on.
struct Window {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::string problem;

  Window(int width, int height) {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // pictures scaled smoothly
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      problem = SDL_GetError();
      return;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0)) {
      problem = std::string("the video driver \"") + driver + "\" shows nothing";
      return;
    }
    window = SDL_CreateWindow("Lanehold", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer) return;
    problem = SDL_GetError();
    if (window) SDL_DestroyWindow(window);
    window = nullptr;
  }
  ~Window() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  bool ok() const { return renderer != nullptr; }

  /// The game's area of the window now; engine::Screen takes its size.
  Viewport Fit() const {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer, &pw, &ph);
    SDL_GetWindowSize(window, &ww, &wh);
    Viewport v = Viewport::Letterbox(pw, ph, ww > 0 ? float(pw) / float(ww) : 1.f);
    if (v.width > 0 && v.height > 0) {  // a minimised window keeps the last size
      engine::Screen::width = v.width;
      engine::Screen::height = v.height;
    }
    return v;
  }

  void ToggleFullscreen() const {
    bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  }

  /// How long a frame should at least take: a display frame (mostly) with vertical sync, else a
  /// 60th of a second.
  double MinFrameSeconds() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_PRESENTVSYNC)) return kUnsyncedFrameSeconds;
    SDL_DisplayMode mode{};
    int display = SDL_GetWindowDisplayIndex(window);
    double refresh = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
    return kSyncedFrameShare / refresh;
  }
};

// The session's replay file, when asked for; the status, or 1 when it cannot be written.
int SaveRecording(const PlayOptions& p, int status) {
  std::string error;
  if (p.record.empty() || engine::Replay::SaveRecording(p.record, error)) return status;
  std::cerr << "lanehold: " << error << '\n';
  return 1;
}

// Components that keep state across a phone's app switch declare "OnApplicationPause".
void TellApplicationPause(engine::World& world) {
  std::vector<engine::GameObject*> all;
  world.ForEachObject([&](engine::GameObject& g) { all.push_back(&g); });
  for (auto* g : all) g->SendMessage("OnApplicationPause");
}

// The options' scene for `after` seconds of fixed frames on a 1280x720 screen, photographed.
int PlayOffscreen(const PlayOptions& p) {
  // The game's area of a window of that size: the picture has no bars.
  const Viewport area = Viewport::Letterbox(p.windowWidth, p.windowHeight, 1);
  engine::Screen::width = area.width;
  engine::Screen::height = area.height;
  engine::Random::Seed(SeedOf(p, 1));
  if (!p.record.empty()) engine::Replay::StartRecording(SeedOf(p, 1));
  engine::World world;
  if (!StartScene(p)) return 1;
  for (long i = 0, n = std::lround(p.after / kFixedFrameSeconds); i < n; ++i) world.Step(kFixedFrameSeconds);
  std::string error;
  if (!SaveScreenshot(world, engine::AssetStore::Get().root(), area.width, area.height, p.screenshot, error)) {
    std::cerr << "lanehold: " << error << '\n';
    return SaveRecording(p, 1);
  }
  return SaveRecording(p, 0);
}

int PlayInWindow(const PlayOptions& p, Window& w) {
  IMG_Init(IMG_INIT_PNG);
  const std::string root = engine::AssetStore::Get().root();
  const bool photo = !p.screenshot.empty();
  const double minFrame = w.MinFrameSeconds();
  int status = 0;
  {
    Sound sound(root);  // outlives the world, whose sources stop on the way out
    const std::uint64_t seed = SeedOf(p, std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
    engine::Random::Seed(seed);
    if (!p.record.empty()) engine::Replay::StartRecording(seed);
    Viewport game = w.Fit();
    engine::World world;
    auto painter = std::make_unique<Painter>(w.renderer, root);
    InputFeeder input;
    if (!StartScene(p)) status = 1;
    auto last = std::chrono::steady_clock::now();
    double played = 0;
    bool photographed = false;
    for (bool running = status == 0; running;) {
      auto frameStart = std::chrono::steady_clock::now();
      SDL_Event e;
      while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) running = false;
        else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) game = w.Fit();
        else if (e.type == SDL_APP_WILLENTERBACKGROUND) TellApplicationPause(world);
        else if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET)
          painter = std::make_unique<Painter>(w.renderer, root);  // the old textures are gone
        else if (e.type == SDL_KEYDOWN && !e.key.repeat && InputFeeder::IsFullscreenToggle(e.key)) w.ToggleFullscreen();
        input.Handle(e, game);
      }
      auto now = std::chrono::steady_clock::now();
      float dt = std::clamp(std::chrono::duration<float>(now - last).count(), 0.f, kMaxFrameSeconds);
      last = now;
      played += dt;
      input.FeedFrame();
      world.Step(dt);
      if (engine::Application::quitRequested()) running = false;  // the game's quit control
      // The bars are black; the game draws inside its area (clip rectangles are relative to it).
      SDL_RenderSetViewport(w.renderer, nullptr);
      SDL_SetRenderDrawColor(w.renderer, 0, 0, 0, 255);
      SDL_RenderClear(w.renderer);
      SDL_Rect area{game.x, game.y, game.width, game.height};
      SDL_RenderSetViewport(w.renderer, &area);
      painter->Draw(world);
      if (photo && played >= p.after) {
        std::string error;
        if (!SaveRendererPicture(w.renderer, p.screenshot, error)) {
          std::cerr << "lanehold: " << error << '\n';
          status = 1;
        }
        photographed = true;
        running = false;
      }
      SDL_RenderPresent(w.renderer);
      double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - frameStart).count();
      if (spent < minFrame) SDL_Delay(std::uint32_t((minFrame - spent) * 1000));
    }
    painter.reset();
    if (photo && !photographed && status == 0) {
      std::cerr << "lanehold: the game ended before the screenshot was taken\n";
      status = 1;
    }
  }
  status = SaveRecording(p, status);
  engine::Input::Reset();
  IMG_Quit();
  return status;
}

}  // namespace

int Play(const PlayOptions& p) {
  std::string error;
  if (!p.screenshot.empty() && !IsScreenshotPath(p.screenshot, error)) {
    std::cerr << "lanehold: " << error << '\n';
    return 2;
  }
  Window w(p.windowWidth, p.windowHeight);
  if (w.ok()) return PlayInWindow(p, w);
  if (p.screenshot.empty()) {
    std::cerr << "lanehold: cannot open a window (" << w.problem
              << "); `lanehold play --screenshot out.png` and `lanehold run SCRIPT` need no display\n";
    return 1;
  }
  std::cerr << "lanehold: no display (" << w.problem << "); drawing the screenshot off-screen on fixed 0.02 s frames\n";
  return PlayOffscreen(p);
}

}  // namespace lanehold::desktop
