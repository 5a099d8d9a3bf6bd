/*
 * Runs a JSON array of steps against a World, feeding input and advancing the world by a fixed
 * frame time. Run checks the shape of a step, then passes its value to a built-in step or to a
 * handler registered under its name. Steps report failure by throwing StepError, which Run turns
 * into a message on stderr and the result 2, so the first failing step ends the script. Handlers,
 * named targets and extra dumps live in process-wide maps filled through the Register functions.
 * Dumps are written to the session's output stream.
 */
#include "engine/Script.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <map>
#include <utility>

#include "engine/Dump.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Replay.h"
#include "engine/Scene.h"
#include "engine/Storage.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {

namespace {
// Function-local static, built on first use, so a registration made during static initialisation
// of another source file finds a live map whatever the initialisation order. The two maps below
// work the same way.
std::map<std::string, StepHandler>& Steps() {
  static std::map<std::string, StepHandler> s;
  return s;
}
std::map<std::string, std::function<Vec2(ScriptSession&, const Json&)>>& Points() {
  static std::map<std::string, std::function<Vec2(ScriptSession&, const Json&)>> p;
  return p;
}
std::map<std::string, std::function<OJson(ScriptSession&)>>& Dumps() {
  static std::map<std::string, std::function<OJson(ScriptSession&)>> d;
  return d;
}

/// The script's own limits: a step longer than these is a mistake, never a session.
constexpr std::int64_t kMaxStepFrames = 1000000;
constexpr double kMaxWaitSeconds = 3600;
constexpr double kMaxCoordinate = 1e6;

// The range is checked on the double, before the cast, so 1e300 is refused and never narrowed to
// float. Both limits themselves are accepted.
float NumberOf(const Json& v, const char* what) {
  if (!v.is_number()) throw StepError(std::string(what) + " must be a number");
  double d = v.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > kMaxCoordinate)
    throw StepError(std::string(what) + " must lie between -1000000 and 1000000");
  return float(d);
}

/// The button a press or release step names: primary unless "button" says otherwise.
int ButtonOf(const Json& step) {
  if (!step.contains("button")) return Input::Primary;
  const Json& b = step["button"];
  if (b == "primary") return Input::Primary;
  if (b == "secondary") return Input::Secondary;
  throw StepError("button is \"primary\" or \"secondary\"");
}

const char* ButtonName(int button) { return button == Input::Primary ? "primary" : "secondary"; }

/// Frames over which a step moves the pointer: "frames" if given, else 8.
int MoveFrames(const Json& v) {
  if (!v.contains("frames")) return 8;
  return StepFrames(v["frames"], "frames", 1);
}
}  // namespace

// Accepts whole numbers in either JSON form: 3 and 3.0 both give 3, while 2.5, "3" and values
// outside `least` to 1000000 throw. The upper limit also keeps the cast to int in range.
int StepFrames(const Json& v, const char* what, int least) {
  bool whole = v.is_number_integer() || (v.is_number_float() && std::isfinite(v.get<double>()) &&
                                         std::trunc(v.get<double>()) == v.get<double>());
  // A string must not reach get<double>(), which would throw Json::exception in place of the
  // StepError with the allowed range.
  double n = whole ? v.get<double>() : 0;
  if (!whole || n < least || n > double(kMaxStepFrames))
    throw StepError(std::string(what) + " takes a whole number from " + std::to_string(least) + " to " +
                    std::to_string(kMaxStepFrames));
  return int(n);
}

bool StepFlag(const Json& v, const char* what) {
  if (!v.is_boolean()) throw StepError(std::string(what) + " takes true or false");
  return v.get<bool>();
}

// Registering a key again replaces its handler. The constant result allows the call to initialise
// a static variable. Run looks at the built-in names first, so a handler named "click" would not
// be reached from a script.
bool ScriptSteps::Register(const std::string& key, StepHandler h) {
  Steps()[key] = std::move(h);
  return true;
}

// Returns null for an unknown key. The pointer refers to the map's own entry, which stays valid
// while other keys are added; registering the same key again changes the handler behind it.
const StepHandler* ScriptSteps::Find(const std::string& key) {
  auto it = Steps().find(key);
  return it == Steps().end() ? nullptr : &it->second;
}

bool ScriptHooks::RegisterPoint(const std::string& key, std::function<Vec2(ScriptSession&, const Json&)> f) {
  Points()[key] = std::move(f);
  return true;
}

const std::function<Vec2(ScriptSession&, const Json&)>* ScriptHooks::FindPoint(const std::string& key) {
  auto it = Points().find(key);
  return it == Points().end() ? nullptr : &it->second;
}

// Dump compares scene, save, prefs and log before it looks here, so an entry under one of those
// names is not reached from there.
bool ScriptHooks::RegisterDump(const std::string& name, std::function<OJson(ScriptSession&)> f) {
  Dumps()[name] = std::move(f);
  return true;
}

const std::function<OJson(ScriptSession&)>* ScriptHooks::FindDump(const std::string& name) {
  auto it = Dumps().find(name);
  return it == Dumps().end() ? nullptr : &it->second;
}

ScriptSession::ScriptSession(World& w, float frameDt, std::ostream& o) : world(w), dt(frameDt), out(o) {}

void ScriptSession::RunFrames(int n) {
  for (int i = 0; i < n; ++i) world.Step(dt);
}

// Needs a dt above zero, since the loop ends only when the summed frames reach the target. With dt
// 0.25, 0.6 s takes three frames (0.75 s).
void ScriptSession::RunSeconds(float seconds) {
  // Whole frames until the unscaled time has passed (a remainder of under 1e-4 s is ignored).
  double passed = 0;
  // The tolerance absorbs rounding in dt: a hundred frames of 0.01f sum to slightly less than 1,
  // and without it a wait of 1 s would run a 101st frame.
  while (passed + 1e-4 < seconds) {
    world.Step(dt);
    passed += dt;
  }
}

// Tests before each frame and once more after the last, so a condition met by the final frame
// still counts and one that already holds runs no frame. `what` is the text of the error thrown
// otherwise.
void ScriptSession::RunUntil(const std::function<bool()>& done, int maxFrames, const std::string& what) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return;
    world.Step(dt);
  }
  if (!done()) throw StepError(what);
}

// Input is fed first and the frame run after it, so that frame is the one to see the change. Press
// and Release keep this order too, which puts a press and its release in separate frames.
void ScriptSession::MovePointer(Vec2 screen) {
  Input::FeedPointer(screen);
  world.Step(dt);
}

void ScriptSession::Press(int button) {
  Input::FeedButton(button, true);
  world.Step(dt);
}

void ScriptSession::Release(int button) {
  Input::FeedButton(button, false);
  world.Step(dt);
}

void ScriptSession::ClickScreen(Vec2 p) {
  MovePointer(p);
  Press(Input::Primary);
  Release(Input::Primary);
}

// Starts from wherever the pointer is now. Counting from 1 skips the start point and gives the
// last frame the factor 1: from x 0 to 80 in 8 frames visits 10, 20 and so on up to 80. With
// frames at 0 the pointer would not move; MoveFrames gives at least 1.
void ScriptSession::MovePointerOver(Vec2 to, int frames) {
  const Vec2 from = Input::mousePosition();
  for (int i = 1; i <= frames; ++i) MovePointer(from + (to - from) * (float(i) / float(frames)));
}

// Takes moveFrames + 3 frames, so 11 for the default of 8. With cancelFirst the secondary button
// is clicked while the primary is still held, which adds two frames before the final release.
void ScriptSession::DragScreen(Vec2 from, Vec2 to, int moveFrames, bool cancelFirst) {
  MovePointer(from);
  Press(Input::Primary);
  MovePointerOver(to, moveFrames);
  if (cancelFirst) {
    Press(Input::Secondary);
    Release(Input::Secondary);
  }
  Release(Input::Primary);
}

// An object that exists but is inactive in the hierarchy is refused like a missing one, so the
// result is not null.
GameObject* ScriptSession::ObjectAt(const std::string& path) {
  GameObject* g = world.FindPath(path);
  if (!g || !g->activeInHierarchy()) throw StepError("no active object at \"" + path + "\"");
  return g;
}

// Resolves the three ways to name a point: a string is an object path, an array a world position,
// and an object with one key a registered target. The result is a snapshot; an object that moves
// later is not followed.
Vec2 ScriptSession::ScreenPointOf(const Json& p) {
  if (p.is_string()) {
    GameObject* g = ObjectAt(p.get<std::string>());
    std::optional<Vec2> s;
    if (ScriptHooks::objectScreenPoint) s = ScriptHooks::objectScreenPoint(*g);
    // Reached when the object hook is unset or has no answer for this object; its world position
    // is projected instead.
    if (!s && ScriptHooks::worldToScreen) s = ScriptHooks::worldToScreen(g->transform().position());
    if (!s) throw StepError("object \"" + p.get<std::string>() + "\" has no place on screen");
    return *s;
  }
  if (p.is_array() && (p.size() == 2 || p.size() == 3) && p[0].is_number() && p[1].is_number()) {
    // A missing z counts as 0, so [2, 3] aims at (2, 3, 0).
    Vec3 w{NumberOf(p[0], "x"), NumberOf(p[1], "y"), p.size() == 3 ? NumberOf(p[2], "z") : 0.f};
    std::optional<Vec2> s;
    if (ScriptHooks::worldToScreen) s = ScriptHooks::worldToScreen(w);
    if (!s) throw StepError("no main camera to aim at a world point");
    return *s;
  }
  if (p.is_object() && p.size() == 1) {
    // The value under the key goes to the registered function unchecked by this method, so its
    // format is that function's own matter.
    if (auto* f = ScriptHooks::FindPoint(p.begin().key())) return (*f)(*this, p.begin().value());
    throw StepError("no named target \"" + p.begin().key() + "\"");
  }
  throw StepError("a point is [x, y] (world), an object path or a named target");
}

// Builds the complete object before writing, so a dump that throws leaves no partial line in the
// output. `under` is used by the scene dump alone.
void ScriptSession::Dump(const std::string& what, const std::vector<std::string>& under) {
  OJson o = OJson::object();
  o["dump"] = what;
  if (what == "scene") {
    o["frame"] = world.frameCount();
    o["time"] = FloatJson(Time::time);
    o["scene"] = world.sceneName();
    o["objects"] = DumpObjects(world, under);
  } else if (what == "save") {
    // Every file of the save library with its records, as stored.
    OJson files = OJson::object();
    for (auto& f : SaveLib::Files()) {
      std::string text;
      OJson rec = nullptr;
      // A file that cannot be read is listed as null; one that reads but does not parse is listed
      // with its size, as in {"unreadable": 12}.
      if (Storage::ReadFile(SaveLib::PathOf(f), text)) {
        auto parsed = ReadOJson(text, f);
        rec = parsed.value ? std::move(*parsed.value) : OJson{{"unreadable", text.size()}};
      }
      files[f] = rec;
    }
    o["files"] = files;
  } else if (what == "prefs") {
    o["values"] = Prefs::All();
  } else if (what == "log") {
    o["lines"] = Log::TakeLines();
  } else if (auto* f = ScriptHooks::FindDump(what)) {
    // The fields are copied over those already set, so a registered dump that returns a "dump"
    // field replaces the name written above.
    OJson extra = (*f)(*this);
    for (auto it = extra.begin(); it != extra.end(); ++it) o[it.key()] = it.value();
  } else {
    throw StepError("unknown dump \"" + what + "\"");
  }
  out << DumpLine(o) << '\n';
  out.flush();
}

// `v` is the value of the step's main key and `step` the whole object, needed for the modifiers
// "button" and "under". Points and arguments are resolved before any input is fed, so a bad one
// fails with the input unchanged.
static void RunBuiltin(ScriptSession& s, const std::string& key, const Json& v, const Json& step) {
  if (key == "load") {
    if (!v.is_string()) throw StepError("load takes a scene name");
    std::string name = v.get<std::string>();
    if (!SceneManager::LoadScene(name)) throw StepError("no scene named \"" + name + "\"");
    // A refused name has already thrown, so only accepted loads are noted.
    Replay::NoteLoad(name);
    s.RunFrames(1);  // the swap happens at the end of this frame
    // The name alone would match right after the swap; the frame count makes the step wait until
    // the new scene has run a frame, for at most 600 more frames.
    s.RunUntil([&] { return s.world.sceneName() == name && s.world.sceneFrames() >= 1; }, 600,
               "scene \"" + name + "\" did not finish its first frame");
  } else if (key == "frames") {
    s.RunFrames(StepFrames(v, "frames", 0));
  } else if (key == "wait") {
    // The range test is written as a negation so that NaN, which fails both comparisons, is
    // refused too.
    if (!v.is_number() || !(v.get<double>() >= 0 && v.get<double>() <= kMaxWaitSeconds))
      throw StepError("wait takes seconds from 0 to 3600");
    s.RunSeconds(v.get<float>());
  } else if (key == "key") {
    if (!v.is_string() || v.get<std::string>().empty()) throw StepError("key takes a key name");
    // The key is down for one frame and up for the next, so the step takes two frames.
    Input::FeedKey(v.get<std::string>(), true);
    s.RunFrames(1);
    Input::FeedKey(v.get<std::string>(), false);
    s.RunFrames(1);
  } else if (key == "pointer") {
    s.MovePointer(s.ScreenPointOf(v));
  } else if (key == "click") {
    s.ClickScreen(s.ScreenPointOf(v));
  } else if (key == "drag") {
    if (!v.is_object() || !v.contains("from") || !v.contains("to")) throw StepError("drag takes {\"from\": P, \"to\": P}");
    int frames = MoveFrames(v);
    // Both ends are resolved before the pointer moves, so the drop point is where the target stood
    // at the start of the drag.
    Vec2 from = s.ScreenPointOf(v["from"]), to = s.ScreenPointOf(v["to"]);
    s.DragScreen(from, to, frames);
  } else if (key == "press") {
    // The middle of a gesture: press, move and release are steps of their own, so a script can
    // read the state while the button is held.
    int button = ButtonOf(step);
    // Checked before the pointer moves: a refused press leaves pointer and buttons as they were.
    if (Input::GetMouseButton(button)) throw StepError(std::string("the ") + ButtonName(button) + " button is already down");
    s.MovePointer(s.ScreenPointOf(v));
    s.Press(button);
  } else if (key == "move") {
    if (!v.is_object() || !v.contains("to")) throw StepError("move takes {\"to\": P, \"frames\": N}");
    int frames = MoveFrames(v);
    s.MovePointerOver(s.ScreenPointOf(v["to"]), frames);
  } else if (key == "release") {
    if (v != true) throw StepError("release takes true");
    int button = ButtonOf(step);
    if (!Input::GetMouseButton(button)) throw StepError(std::string("the ") + ButtonName(button) + " button is not down");
    s.Release(button);
  } else if (key == "rightClick") {
    // Clicks at the pointer's current position, which an earlier step has to set.
    s.Press(Input::Secondary);
    s.Release(Input::Secondary);
  } else if (key == "dump") {
    if (!v.is_string()) throw StepError("dump takes scene, save, prefs, log or another dump name");
    std::vector<std::string> under;
    // One path or a non-empty list of them; an empty list is refused.
    if (step.contains("under")) {
      const Json& u = step["under"];
      if (v != "scene") throw StepError("only a scene dump takes \"under\"");
      if (u.is_string()) under.push_back(u.get<std::string>());
      else if (u.is_array() && !u.empty() && std::all_of(u.begin(), u.end(), [](const Json& p) { return p.is_string(); }))
        under = u.get<std::vector<std::string>>();
      else throw StepError("under takes an object path or a list of them");
    }
    s.Dump(v.get<std::string>(), under);
  } else {
    throw StepError("unknown step \"" + key + "\"");
  }
}

// Returns 0 when all steps ran, which includes an empty array, and 2 when the script is not an
// array or a step failed.
int ScriptSession::Run(const Json& script) {
  if (!script.is_array()) {
    std::cerr << "script: expected a JSON array of steps\n";
    return 2;
  }
  // Must match the names RunBuiltin compares: a name absent here is looked up among the registered
  // handlers and its built-in branch is never entered.
  static const char* builtins[] = {"load",       "frames", "wait", "key",  "pointer", "click",
                                   "drag",       "press",  "move", "release", "rightClick", "dump"};
  // stepIndex belongs to the session, so after a failure it still holds the index of the failing
  // step.
  for (stepIndex = 0; stepIndex < script.size(); ++stepIndex) {
    const Json& step = script[stepIndex];
    try {
      // One key names the step; press and release may add "button", a dump "under".
      const bool withButton = step.is_object() && step.contains("button");
      const bool withUnder = step.is_object() && step.contains("under");
      // Example: {"press": P, "button": "secondary"} has one modifier and must therefore have
      // exactly two keys.
      const std::size_t modifiers = std::size_t(withButton) + std::size_t(withUnder);
      if (!step.is_object() || step.size() != 1u + modifiers) throw StepError("a step is an object with one key");
      // The size check leaves exactly one key that is no modifier, so the loop below stops before
      // the end wherever that key sorts.
      auto kind = step.begin();
      while (kind.key() == "button" || kind.key() == "under") ++kind;
      const std::string& key = kind.key();
      const Json& v = kind.value();
      if (withButton && key != "press" && key != "release") throw StepError("only press and release take \"button\"");
      if (withUnder && key != "dump") throw StepError("only dump takes \"under\"");
      bool builtin = false;
      for (auto* b : builtins) builtin |= key == b;
      if (builtin) RunBuiltin(*this, key, v, step);
      else if (auto* h = ScriptSteps::Find(key)) (*h)(*this, v, step);
      else throw StepError("unknown step \"" + key + "\"");
    } catch (const StepError& e) {
      // Flushed first so that earlier dumps come out ahead of the error message.
      out.flush();
      std::cerr << "step " << stepIndex << ": " << e.what() << '\n';
      return 2;
    } catch (const Json::exception& e) {
      // A step handler that read an argument of the wrong kind: still this step's fault.
      out.flush();
      std::cerr << "step " << stepIndex << ": bad argument: " << e.what() << '\n';
      return 2;
    }
  }
  return 0;
}

}  // namespace engine
