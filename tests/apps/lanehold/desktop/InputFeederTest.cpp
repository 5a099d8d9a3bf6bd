// Window events as the game sees them frame by frame: quick mouse work between two frames, and
// presses on the letterbox bars.
#ifdef LANEHOLD_HAVE_DESKTOP
#include <gtest/gtest.h>

#include <vector>

#include "engine/Input.h"
#include "lanehold/desktop/InputFeeder.h"

namespace {

using lanehold::desktop::InputFeeder;
using lanehold::desktop::Viewport;

// Hands made-up SDL events to an InputFeeder, then steps frames and reads pointer, button and keys
// back through engine::Input. Handle only takes events in; a frame becomes visible through
// FeedFrame followed by Input::Latch, in that order. engine::Input is shared by the whole process,
// so the tests reset it before each case and once more at the end.
SDL_Event Motion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// Carries its own position, so a press needs no motion event before it to land in the right place.
SDL_Event Button(bool down, int x, int y) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event Key(SDL_Keycode k, Uint16 mod = KMOD_NONE) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = k;
  e.key.keysym.mod = mod;
  return e;
}

struct Frame {
  engine::Vec2 pointer;  // game screen pixels, y up
  bool primary;
};

TEST(InputFeeder, EventsBetweenFramesKeepTheirOrderAndPlace) {
  struct Case {
    const char* what;
    int windowW;  // 720 high; 1280 is exact, wider has bars
    std::vector<SDL_Event> events;
    std::vector<Frame> want;
  };
  // Events count y from the top and the game from the bottom, so y 100 becomes 720 - 100 = 620. In
  // the 1920 window the game area is 1280 wide and starts at (1920 - 1280) / 2 = 320: x 500
  // becomes 180, and x 100 on the left bar becomes -220. In the drag, both motions after the press
  // fall into the second frame, which shows the last position.
  const Case cases[] = {
      {"a quick drag starts where the press was", 1280,
       {Motion(40, 100), Button(true, 40, 100), Motion(80, 140), Motion(120, 180)},
       {{{40, 620}, true}, {{120, 540}, true}}},
      {"a click between two frames is a press, then a release", 1280,
       {Button(true, 10, 10), Button(false, 10, 10)},
       {{{10, 710}, true}, {{10, 710}, false}}},
      {"two clicks take four frames", 1280,
       {Button(true, 10, 10), Button(false, 10, 10), Button(true, 20, 20), Button(false, 20, 20)},
       {{{10, 710}, true}, {{10, 710}, false}, {{20, 700}, true}, {{20, 700}, false}}},
      {"a press on a bar is not the game's, nor its release", 1920,
       {Button(true, 100, 360), Motion(500, 360), Button(false, 500, 360)},
       {{{180, 360}, false}}},
      {"a press in the game ends on a bar", 1920,
       {Button(true, 400, 360), Motion(100, 360), Button(false, 100, 360)},
       {{{80, 360}, true}, {{-220, 360}, false}}},
  };
  for (const Case& c : cases) {
    engine::Input::Reset();
    InputFeeder feeder;
    Viewport game = Viewport::Letterbox(c.windowW, 720, 1);
    // All events go in before the first frame, as if they had happened between two frames.
    for (const SDL_Event& e : c.events) feeder.Handle(e, game);
    // Each wanted entry is one frame, so the length of `want` sets how many frames are stepped.
    for (std::size_t i = 0; i < c.want.size(); ++i) {
      feeder.FeedFrame();
      engine::Input::Latch();
      EXPECT_FLOAT_EQ(engine::Input::mousePosition().x, c.want[i].pointer.x) << c.what << ", frame " << i;
      EXPECT_FLOAT_EQ(engine::Input::mousePosition().y, c.want[i].pointer.y) << c.what << ", frame " << i;
      EXPECT_EQ(engine::Input::GetMouseButton(engine::Input::Primary), c.want[i].primary) << c.what << ", frame " << i;
    }
  }
  // Leaves no held button or pointer position behind for the next test.
  engine::Input::Reset();
}

TEST(InputFeeder, FullscreenKeysBelongToTheWindow) {
  struct Case {
    SDL_Keycode key;
    Uint16 mod;
    bool toggle;
  };
  // F11 toggles by itself, while either Enter key does so with Alt held, left or right.
  const Case cases[] = {{SDLK_F11, KMOD_NONE, true},     {SDLK_RETURN, KMOD_LALT, true}, {SDLK_KP_ENTER, KMOD_RALT, true},
                        {SDLK_RETURN, KMOD_NONE, false}, {SDLK_F10, KMOD_NONE, false}};
  for (const Case& c : cases) {
    SDL_Event e = Key(c.key, c.mod);
    EXPECT_EQ(InputFeeder::IsFullscreenToggle(e.key), c.toggle) << SDL_GetKeyName(c.key);
    engine::Input::Reset();
    InputFeeder feeder;
    feeder.Handle(e, Viewport::Letterbox(1280, 720, 1));
    feeder.FeedFrame();
    engine::Input::Latch();
    // True for plain Return alone. Alt+Return is the telling case: the same key, but as a toggle
    // it must not reach the game.
    EXPECT_EQ(engine::Input::GetKey("Return"), c.key == SDLK_RETURN && !c.toggle) << SDL_GetKeyName(c.key);
  }
  engine::Input::Reset();
}

}  // namespace
#endif
