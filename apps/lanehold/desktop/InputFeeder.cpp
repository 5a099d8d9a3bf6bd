#include "InputFeeder.h"

#include <set>

#include "engine/Input.h"

namespace lanehold::desktop {

std::string InputFeeder::KeyName(SDL_Keycode k) {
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

void InputFeeder::PointerAt(float x, float y, float scale, int height) {
  Change c;
  c.kind = Change::Pointer;
  c.pointer = {x * scale, float(height) - y * scale};
  Push(std::move(c));
}

void InputFeeder::Handle(const SDL_Event& e, float scale, int height) {
  auto button = [](Uint8 b) { return b == SDL_BUTTON_RIGHT ? engine::Input::Secondary : b == SDL_BUTTON_MIDDLE ? engine::Input::Middle : engine::Input::Primary; };
  switch (e.type) {
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) PointerAt(float(e.motion.x), float(e.motion.y), scale, height);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID) break;  // touch arrives as finger events
      PointerAt(float(e.button.x), float(e.button.y), scale, height);
      PushButton(button(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // The first finger down is the pointer until it lifts; other fingers are ignored.
      if (e.type == SDL_FINGERDOWN && !fingerDown_) {
        fingerDown_ = true;
        finger_ = e.tfinger.fingerId;
      } else if (!fingerDown_ || e.tfinger.fingerId != finger_) {
        break;
      }
      int w = 0, h = 0;
      if (SDL_Window* win = SDL_GetWindowFromID(e.tfinger.windowID)) SDL_GetWindowSize(win, &w, &h);
      PointerAt(e.tfinger.x * float(w), e.tfinger.y * float(h), scale, height);
      if (e.type == SDL_FINGERDOWN) PushButton(engine::Input::Primary, true);
      if (e.type == SDL_FINGERUP) {
        PushButton(engine::Input::Primary, false);
        fingerDown_ = false;
      }
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat) break;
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
  while (!pending_.empty()) {
    const Change& c = pending_.front();
    if (c.kind == Change::Button && !buttons.insert(c.button).second) break;
    if (c.kind == Change::Key && !keys.insert(c.key).second) break;
    if (c.kind == Change::Pointer) engine::Input::FeedPointer(c.pointer);
    else if (c.kind == Change::Button) engine::Input::FeedButton(c.button, c.down);
    else engine::Input::FeedKey(c.key, c.down);
    pending_.pop_front();
  }
}

}  // namespace lanehold::desktop
