#pragma once
// Turns window events into the engine's raw input. The engine reads input once a frame, so a
// press and release that arrive between two frames are spread over two frames instead of being
// lost: each button or key changes at most once a frame, later changes wait their turn, and a
// frame with a press or release ends the pointer's moves there, so that a quick drag starts
// where the press was.
// Pointer positions are taken into the game's letterboxed area; a press on a bar is not the
// game's, and neither is its release.
#include <SDL.h>

#include <deque>
#include <set>
#include <string>

#include "Viewport.h"
#include "engine/Math.h"

namespace lanehold::desktop {

class InputFeeder {
 public:
  /// Takes an event; `game` is where the game is drawn in the window.
  void Handle(const SDL_Event& e, const Viewport& game);
  /// Hands this frame's share of the waiting changes to engine::Input (call before each frame).
  void FeedFrame();

  /// The engine's name of a key ("A", "7", "Escape", ...), or empty for keys it does not name.
  static std::string KeyName(SDL_Keycode key);
  /// Whether a key press switches between window and fullscreen (F11, Alt+Enter); such presses
  /// belong to the window, not to the game.
  static bool IsFullscreenToggle(const SDL_KeyboardEvent& key);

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
  void PointerAt(float x, float y, const Viewport& game);
  /// A press or release; presses on the bars are dropped with their releases.
  void ButtonAt(int button, bool down, float x, float y, const Viewport& game);

  std::deque<Change> pending_;
  std::set<int> pressed_;  // buttons whose press went to the game
  SDL_FingerID finger_ = 0;  // the finger acting as the pointer
  bool fingerDown_ = false;
};

}  // namespace lanehold::desktop
