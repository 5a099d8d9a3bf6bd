/*
 * Turns input fed at any moment into a state that holds still for a frame. The Feed methods pass
 * each accepted event to Replay and write it to feed; Latch copies that state to now, and the
 * queries read now alone or compare it with before. A Down or Up therefore shows from one Latch to
 * the next, and a key pressed and released between two latches is never seen.
 */
#include "engine/Input.h"

#include <map>
#include <set>

#include "engine/Replay.h"
#include "engine/Time.h"

namespace engine {

namespace {
struct RawState {
  Vec2 pointer;
  bool buttons[3] = {false, false, false};
  std::set<std::string> keys;
  std::map<std::string, float> axes;
};
struct InputState {
  RawState feed;                 // written by the backend or script
  RawState now, before;          // latched this frame and the frame before
};
InputState& Inputs() {
  static InputState s;
  return s;
}
bool Held(const RawState& r, const std::string& k) { return r.keys.count(k) > 0; }
}  // namespace

Vec2 Input::mousePosition() { return Inputs().now.pointer; }
bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && Inputs().now.buttons[b]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 3 && Inputs().now.buttons[b] && !Inputs().before.buttons[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 3 && !Inputs().now.buttons[b] && Inputs().before.buttons[b]; }
bool Input::GetKey(const std::string& k) { return Held(Inputs().now, k); }
bool Input::GetKeyDown(const std::string& k) { return Held(Inputs().now, k) && !Held(Inputs().before, k); }
bool Input::GetKeyUp(const std::string& k) { return !Held(Inputs().now, k) && Held(Inputs().before, k); }

// Opposite keys cancel out, and a fed value of the same name is added before clamping: Right held
// with 0.5 fed makes 1.5, returned as 1.
float Input::GetAxis(const std::string& axis) {
  auto& n = Inputs().now;
  float v = 0;
  if (axis == "Horizontal") v = float(Held(n, "Right") || Held(n, "D")) - float(Held(n, "Left") || Held(n, "A"));
  else if (axis == "Vertical") v = float(Held(n, "Up") || Held(n, "W")) - float(Held(n, "Down") || Held(n, "S"));
  auto it = n.axes.find(axis);
  if (it != n.axes.end()) v += it->second;
  return v < -1 ? -1 : (v > 1 ? 1 : v);
}

void Input::FeedPointer(Vec2 p) {
  Replay::NotePointer(p);
  Inputs().feed.pointer = p;
}
void Input::FeedButton(int b, bool down) {
  if (b < 0 || b >= 3) return;
  Replay::NoteButton(b, down);
  Inputs().feed.buttons[b] = down;
}
void Input::FeedKey(const std::string& k, bool down) {
  Replay::NoteKey(k, down);
  down ? (void)Inputs().feed.keys.insert(k) : (void)Inputs().feed.keys.erase(k);
}
void Input::FeedAxis(const std::string& a, float v) {
  Replay::NoteAxis(a, v);
  Inputs().feed.axes[a] = v;
}

void Input::Latch() {
  Replay::NoteFrame(Time::unscaledDeltaTime);
  // Must come before now is overwritten, or both would hold the new state and no Down or Up would
  // show. feed is copied, not emptied, so a key stays held until its release is fed.
  Inputs().before = Inputs().now;
  Inputs().now = Inputs().feed;
}

void Input::Reset() { Inputs() = InputState{}; }

}  // namespace engine
