/*
 * Translates SDL mouse, touch and key events into a queue of changes and gives them to the engine
 * in the order they arrived. Handle filters the events and fills the queue; FeedFrame empties it
 * from the front until a change has to wait. Mouse buttons and the tracked finger share ButtonAt,
 * which remembers accepted presses so that only their releases get through.
 */
#include "InputFeeder.h"

#include "engine/Input.h"

namespace lanehold::desktop {

std::string InputFeeder::KeyName(SDL_Keycode k) {
  // SDL's letter codes run in order, so SDLK_c is 2 past SDLK_a and gives "C".
  if (k >= SDLK_a && k <= SDLK_z) return std::string(1, char('A' + (k - SDLK_a)));
  if (k >= SDLK_0 && k <= SDLK_9) return std::string(1, char('0' + (k - SDLK_0)));
  switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return "Escape";  // the phone's back button
    case SDLK_SPACE: return "Space";
    case SDLK_LEFT: return "Left";
    case SDLK_RIGHT: return "Right";
    case SDLK_UP: return "Up";
    case SDLK_DOWN: return "Down";
    case SDLK_RETURN: return "Return";
    default: return {};
  }
}

bool InputFeeder::IsFullscreenToggle(const SDL_KeyboardEvent& key) {
  SDL_Keycode k = key.keysym.sym;
  return k == SDLK_F11 || ((k == SDLK_RETURN || k == SDLK_KP_ENTER) && (key.keysym.mod & KMOD_ALT));
}

void InputFeeder::PointerAt(float x, float y, const Viewport& game) {
  Change c;
  c.kind = Change::Pointer;
  c.pointer = game.ToGame(x, y);
  Push(std::move(c));
}

void InputFeeder::ButtonAt(int button, bool down, float x, float y, const Viewport& game) {
  // A press on a bar fails Contains before it is remembered, so its release finds nothing to erase
  // and is dropped too. A release is not tested for position: a drag that ends on a bar must still
  // let the button go.
  if (down ? !game.Contains(x, y) || !pressed_.insert(button).second : pressed_.erase(button) == 0) return;
  PointerAt(x, y, game);
  PushButton(button, down);
}

void InputFeeder::Handle(const SDL_Event& e, const Viewport& game) {
  auto button = [](Uint8 b) { return b == SDL_BUTTON_RIGHT ? engine::Input::Secondary : b == SDL_BUTTON_MIDDLE ? engine::Input::Middle : engine::Input::Primary; };
  switch (e.type) {
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) PointerAt(float(e.motion.x), float(e.motion.y), game);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID) break;  // touch arrives as finger events
      ButtonAt(button(e.button.button), e.type == SDL_MOUSEBUTTONDOWN, float(e.button.x), float(e.button.y), game);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // The first finger down on the game's area is the pointer until it lifts; other fingers
      // are ignored.
      int w = 0, h = 0;
      // SDL gives finger positions as fractions of the window: 0.5 in a window 800 wide is pixel
      // 400.
      if (SDL_Window* win = SDL_GetWindowFromID(e.tfinger.windowID)) SDL_GetWindowSize(win, &w, &h);
      float x = e.tfinger.x * float(w), y = e.tfinger.y * float(h);
      if (e.type == SDL_FINGERDOWN && !fingerDown_) {
        if (!game.Contains(x, y)) break;
        fingerDown_ = true;
        finger_ = e.tfinger.fingerId;
      } else if (!fingerDown_ || e.tfinger.fingerId != finger_) {
        break;
      }
      if (e.type == SDL_FINGERMOTION) PointerAt(x, y, game);
      else ButtonAt(engine::Input::Primary, e.type == SDL_FINGERDOWN, x, y, game);
      if (e.type == SDL_FINGERUP) fingerDown_ = false;
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat || IsFullscreenToggle(e.key)) break;
      std::string name = KeyName(e.key.keysym.sym);
      if (name.empty()) break;
      Change c;
      c.kind = Change::Key;
      c.key = name;
      c.down = e.type == SDL_KEYDOWN;
      Push(std::move(c));
      break;
    }
    default:
      break;
  }
}

void InputFeeder::FeedFrame() {
  std::set<int> buttons;
  std::set<std::string> keys;
  // A click is queued as pointer, press, pointer, release. This frame takes the first two and
  // stops at the second pointer; the next frame takes the rest.
  while (!pending_.empty()) {
    const Change& c = pending_.front();
    // A press or release is seen where it happened: moves after it wait for the next frame.
    if (c.kind == Change::Pointer && !buttons.empty()) break;
    if (c.kind == Change::Button && !buttons.insert(c.button).second) break;
    // Stopping, rather than skipping, keeps the order: with A down, B down, A up, B up, the first
    // two go now and both releases wait.
    if (c.kind == Change::Key && !keys.insert(c.key).second) break;
    if (c.kind == Change::Pointer) engine::Input::FeedPointer(c.pointer);
    else if (c.kind == Change::Button) engine::Input::FeedButton(c.button, c.down);
    else engine::Input::FeedKey(c.key, c.down);
    pending_.pop_front();
  }
}

}  // namespace lanehold::desktop
