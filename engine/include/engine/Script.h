#pragma once
/// Scripted sessions (`lanehold run`): a JSON array of steps run in order against a headless
/// world with a fixed frame time. Steps act through the real input path (pointer and key events).
/// Each step is an object with one key naming its kind (press and release may add "button"); the
/// engine's own kinds are load, frames, wait, key, pointer, click, drag, press, move, release,
/// rightClick, dump and host. The game adds its own with LH_REGISTER_STEP.
#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/Types.h"

namespace engine {

class World;
class GameObject;

/// A step that cannot be carried out; the run stops with exit status 2.
struct StepError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class ScriptSession {
 public:
  ScriptSession(World& world, float dt, std::ostream& out);

  World& world;
  const float dt;
  std::ostream& out;

  /// Runs frames of dt.
  void RunFrames(int n);
  /// Runs frames until `seconds` of unscaled time have passed.
  void RunSeconds(float seconds);
  /// Runs frames until `done` or `maxFrames`; throws StepError(`what`) on the limit.
  void RunUntil(const std::function<bool()>& done, int maxFrames, const std::string& what);

  // Input through the real path; each call that changes buttons runs a frame.
  void MovePointer(Vec2 screen);
  void Press(int button);
  void Release(int button);
  void ClickScreen(Vec2 screen);
  /// Moves the pointer from where it is to `to` in equal steps, one frame each.
  void MovePointerOver(Vec2 to, int frames);
  /// Press, move over several frames past the drag threshold, release; with `cancelFirst` the
  /// secondary button is clicked just before the release (a player calling the drag off).
  void DragScreen(Vec2 from, Vec2 to, int moveFrames = 8, bool cancelFirst = false);

  /// A step's point: [x, y] is a world point (through the main camera), a text an object path
  /// (a UI object at its centre, a world object at its position), an object with one key a named
  /// target the game registered ({"card": name}). Throws StepError.
  Vec2 ScreenPointOf(const Json& p);
  GameObject* ObjectAt(const std::string& path);

  /// The dumps, one JSON line each on `out`; `under` limits a scene dump to those subtrees.
  void Dump(const std::string& what, const std::vector<std::string>& under = {});

  /// Runs the whole script; returns the exit status (0, or 2 for a bad step with its message on
  /// stderr).
  int Run(const Json& script);

  std::size_t stepIndex = 0;
};

/// A step's frame count: a whole number from `least` to 1,000,000 (a float such as 3.0 counts);
/// throws StepError naming `what` otherwise.
int StepFrames(const Json& v, const char* what, int least);
/// A step's true or false; throws StepError naming `what` otherwise.
bool StepFlag(const Json& v, const char* what);

using StepHandler = std::function<void(ScriptSession&, const Json& value, const Json& step)>;

struct ScriptSteps {
  static bool Register(const std::string& key, StepHandler h);
  static const StepHandler* Find(const std::string& key);
};

/// Hooks filled in by the modules that know cameras and UI.
struct ScriptHooks {
  /// World point → screen pixels through the main camera.
  static inline std::function<std::optional<Vec2>(Vec3)> worldToScreen;
  /// Where an object is on screen (UI: its rect's centre); null when it has no place.
  static inline std::function<std::optional<Vec2>(GameObject&)> objectScreenPoint;
  /// Named targets of points ({"card": name} → the screen point of that card): key → finder.
  static bool RegisterPoint(const std::string& key, std::function<Vec2(ScriptSession&, const Json&)> f);
  static const std::function<Vec2(ScriptSession&, const Json&)>* FindPoint(const std::string& key);
  /// Extra dumps ("host", ...): name → writer of one JSON object.
  static bool RegisterDump(const std::string& name, std::function<OJson(ScriptSession&)> f);
  static const std::function<OJson(ScriptSession&)>* FindDump(const std::string& name);
};

}  // namespace engine

#define LH_REGISTER_STEP(key, fn) \
  static const bool LH_CONCAT(lhStep_, __COUNTER__) = ::engine::ScriptSteps::Register(key, fn)
