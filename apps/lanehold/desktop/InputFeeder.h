#pragma once
// Turns window events into the engine's raw input. The engine reads input once a frame, so a
// press and release that arrive between two frames are spread over two frames instead of being
// lost: each button or key changes at most once a frame, later changes wait their turn.
#include <SDL.h>

#include <deque>
#include <string>

#include "engine/Math.h"

namespace lanehold::desktop {

class InputFeeder {
 public:
  /// Takes an event; `windowToPixels` scales window coordinates to drawable pixels.
  void Handle(const SDL_Event& e, float windowToPixels, int drawableHeight);
  /// Hands this frame's share of the waiting changes to engine::Input (call before each frame).
  void FeedFrame();

  /// The engine's name of a key ("A", "7", "Escape", ...), or empty for keys it does not name.
  static std::string KeyName(SDL_Keycode key);

 private:
  struct Change {
    enum Kind { Pointer, Button, Key } kind = Pointer;
    engine::Vec2 pointer;
    int button = 0;
    std::string key;
    bool down = false;
  };
  void Push(Change c) { pending_.push_back(std::move(c)); }
  void PushButton(int button, bool down) {
    Change c;
    c.kind = Change::Button;
    c.button = button;
    c.down = down;
    Push(std::move(c));
  }
  void PointerAt(float x, float y, float scale, int height);

  std::deque<Change> pending_;
  SDL_FingerID finger_ = 0;  // the finger acting as the pointer
  bool fingerDown_ = false;
};

}  // namespace lanehold::desktop
