#include "Play.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>

#include "../Commands.h"
#include "InputFeeder.h"
#include "Painter.h"
#include "Screenshot.h"
#include "engine/AssetBundle.h"
#include "engine/AssetStore.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/World.h"
#ifdef LANEHOLD_HAVE_MIXER
#include "MixerAudio.h"
#endif

namespace lanehold::desktop {

namespace {

constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 720;
// A stall (a window drag, a debugger) must not move the game by more than this in one frame.
constexpr float kMaxFrameSeconds = 0.1f;
// Screenshots run on the same fixed frame time as scripted sessions.
constexpr float kScreenshotFrameSeconds = 0.02f;
// Without vertical sync the loop would spin; it waits out the rest of this much per frame.
constexpr std::uint32_t kMinFrameMs = 16;

bool StartScene(const PlayOptions& p) {
  if (engine::SceneManager::LoadScene(p.scene)) return true;
  std::cerr << "lanehold: no scene named \"" << p.scene << "\" in " << engine::AssetStore::Get().root() << '\n';
  return false;
}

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

void UpdateScreenSize(SDL_Renderer* r) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(r, &w, &h) == 0 && w > 0 && h > 0) {
    engine::Screen::width = w;
    engine::Screen::height = h;
  }
}

// Components that keep state across a phone's app switch declare "OnApplicationPause".
void TellApplicationPause(engine::World& world) {
  std::vector<engine::GameObject*> all;
  world.ForEachObject([&](engine::GameObject& g) { all.push_back(&g); });
  for (auto* g : all) g->SendMessage("OnApplicationPause");
}

}  // namespace

int PlayScreenshot(const PlayOptions& p) {
  std::string error;
  if (!IsScreenshotPath(p.screenshot, error)) {
    std::cerr << "lanehold: " << error << '\n';
    return 2;
  }
  engine::Screen::width = kWindowWidth;
  engine::Screen::height = kWindowHeight;
  engine::Random::Seed(1);
  engine::World world;
  if (!StartScene(p)) return 1;
  for (int i = 0; i < p.frames; ++i) world.Step(kScreenshotFrameSeconds);
  if (!SaveScreenshot(world, engine::AssetStore::Get().root(), kWindowWidth, kWindowHeight, p.screenshot, error)) {
    std::cerr << "lanehold: " << error << '\n';
    return 1;
  }
  return 0;
}

int PlayWindow(const PlayOptions& p) {
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // pictures scaled smoothly
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::cerr << "lanehold: cannot open a window (" << SDL_GetError()
              << "); `lanehold play --screenshot out.png` and `lanehold run SCRIPT` need no display\n";
    return 1;
  }
  IMG_Init(IMG_INIT_PNG);
  SDL_Window* window = SDL_CreateWindow("Lanehold", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth,
                                        kWindowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    std::cerr << "lanehold: cannot open a window: " << SDL_GetError() << '\n';
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return 1;
  }
  UpdateScreenSize(renderer);
  const std::string root = engine::AssetStore::Get().root();
  int status = 0;
  {
    Sound sound(root);  // outlives the world, whose sources stop on the way out
    engine::Random::Seed(std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
    engine::World world;
    auto painter = std::make_unique<Painter>(renderer, root);
    InputFeeder input;
    if (!StartScene(p)) status = 1;
    auto last = std::chrono::steady_clock::now();
    for (bool running = status == 0; running;) {
      std::uint32_t frameStart = SDL_GetTicks();
      SDL_Event e;
      while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) running = false;
        else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize(renderer);
        else if (e.type == SDL_APP_WILLENTERBACKGROUND) TellApplicationPause(world);
        else if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET)
          painter = std::make_unique<Painter>(renderer, root);  // the old textures are gone
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        input.Handle(e, float(engine::Screen::width) / float(std::max(1, ww)), engine::Screen::height);
      }
      auto now = std::chrono::steady_clock::now();
      float dt = std::clamp(std::chrono::duration<float>(now - last).count(), 0.f, kMaxFrameSeconds);
      last = now;
      input.FeedFrame();
      world.Step(dt);
      if (engine::Application::quitRequested()) running = false;  // the game's quit control
      painter->Draw(world);
      SDL_RenderPresent(renderer);
      std::uint32_t spent = SDL_GetTicks() - frameStart;
      if (spent < kMinFrameMs) SDL_Delay(kMinFrameMs - spent);
    }
    painter.reset();
  }
  engine::Input::Reset();
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  IMG_Quit();
  SDL_Quit();
  return status;
}

}  // namespace lanehold::desktop
