/*
 * Records a run as lines of JSON and plays such a text back. The first line carries the random
 * seed, and each further line one frame: its dt and the events fed since the frame before. While
 * recording is on, the Note functions gather events in pending and NoteFrame closes the frame with
 * them. Play seeds Random, then for each frame applies the events through SceneManager, Screen and
 * Input and steps the world.
 */
#include "engine/Replay.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/World.h"

namespace engine {

namespace {
constexpr int kFormat = 1;

struct Recording {
  bool on = false;
  std::uint64_t seed = 0;
  std::vector<std::string> frames;  // one JSON line each
  OJson pending = OJson::array();   // fed since the last frame
  // No real screen size is -1, so the first frame recorded notes the size.
  int width = -1, height = -1;      // screen size last noted
};
// The one recording of the process, made on first use.
Recording& R() {
  static Recording r;
  return r;
}

void Note(OJson event) {
  // Events outside a recording are dropped here, so callers need not ask first.
  if (R().on) R().pending.push_back(std::move(event));
}

// Errors thrown here and in Apply are caught in Play, which adds the line number.
float NumberAt(const Json& v, const char* what) {
  if (!v.is_number()) throw std::runtime_error(std::string(what) + " must be a number");
  return v.get<float>();
}

// The kind of an event is the first of these keys it holds, in this order, so an object with both
// "load" and "key" is a load.
void Apply(const Json& e) {
  if (!e.is_object()) throw std::runtime_error("an event is an object");
  auto down = [&] {
    if (!e.contains("down") || !e["down"].is_boolean()) throw std::runtime_error("\"down\" must be true or false");
    return e["down"].get<bool>();
  };
  if (e.contains("load")) {
    if (!e["load"].is_string() || !SceneManager::LoadScene(e["load"].get<std::string>()))
      throw std::runtime_error("no scene named " + e["load"].dump());
  } else if (e.contains("screen")) {
    // Both figures are checked as long long before they are narrowed to int, so a huge number is
    // refused instead of being cut down to one in range.
    const Json& s = e["screen"];
    if (!s.is_array() || s.size() != 2 || !s[0].is_number_integer() || !s[1].is_number_integer() ||
        s[0].get<long long>() < 1 || s[1].get<long long>() < 1 || s[0].get<long long>() > 65536 ||
        s[1].get<long long>() > 65536)
      throw std::runtime_error("\"screen\" is [width, height] in pixels, 1 to 65536");
    Screen::width = s[0].get<int>();
    Screen::height = s[1].get<int>();
  } else if (e.contains("pointer")) {
    const Json& p = e["pointer"];
    if (!p.is_array() || p.size() != 2) throw std::runtime_error("\"pointer\" is [x, y]");
    Input::FeedPointer({NumberAt(p[0], "x"), NumberAt(p[1], "y")});
  } else if (e.contains("button")) {
    if (!e["button"].is_number_integer() || e["button"].get<long long>() < 0 || e["button"].get<long long>() > 2)
      throw std::runtime_error("\"button\" is 0, 1 or 2");
    Input::FeedButton(e["button"].get<int>(), down());
  } else if (e.contains("key")) {
    if (!e["key"].is_string()) throw std::runtime_error("\"key\" is a key name");
    Input::FeedKey(e["key"].get<std::string>(), down());
  } else if (e.contains("axis")) {
    if (!e["axis"].is_string()) throw std::runtime_error("\"axis\" is an axis name");
    // A missing "value" becomes a null, which NumberAt refuses with its own message.
    Input::FeedAxis(e["axis"].get<std::string>(), NumberAt(e.value("value", Json()), "value"));
  } else {
    throw std::runtime_error("unknown event " + e.dump());
  }
}
}  // namespace

void Replay::StartRecording(std::uint64_t seed) {
  // Starting again throws away the frames and pending events of an earlier recording.
  R() = Recording{};
  R().on = true;
  R().seed = seed;
}

bool Replay::recording() { return R().on; }

std::string Replay::RecordedText() {
  std::string text = OJson{{"replay", kFormat}, {"seed", R().seed}}.dump() + '\n';
  for (auto& f : R().frames) text += f + '\n';
  return text;
}

bool Replay::SaveRecording(const std::string& path, std::string& error) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << RecordedText();
  // Closed before the test below, so that a failure to write out the last buffered bytes is
  // noticed too.
  out.close();
  if (!out) error = "cannot write " + path;
  return bool(out);
}

void Replay::NoteLoad(const std::string& scene) { Note({{"load", scene}}); }
// Widening a float to double is exact, so playback gets the same float back.
void Replay::NotePointer(Vec2 p) { Note({{"pointer", {double(p.x), double(p.y)}}}); }
void Replay::NoteButton(int button, bool down) { Note({{"button", button}, {"down", down}}); }
void Replay::NoteKey(const std::string& key, bool down) { Note({{"key", key}, {"down", down}}); }
void Replay::NoteAxis(const std::string& axis, float value) { Note({{"axis", axis}, {"value", double(value)}}); }

void Replay::NoteFrame(float dt) {
  Recording& r = R();
  if (!r.on) return;
  OJson events = OJson::array();
  if (Screen::width != r.width || Screen::height != r.height) {
    // First, so that the frame's pointer is read against it.
    events.push_back({{"screen", {Screen::width, Screen::height}}});
    r.width = Screen::width;
    r.height = Screen::height;
  }
  for (auto& e : r.pending) events.push_back(std::move(e));
  // The elements were moved from, so the list starts afresh for the next frame.
  r.pending = OJson::array();
  OJson line = {{"dt", double(dt)}};
  // Left out when there are none; Play takes a missing "events" as an empty frame.
  if (!events.empty()) line["events"] = std::move(events);
  r.frames.push_back(line.dump());
}

// Returns an empty string on success, or the line and the reason of the first failure. Frames
// before that line have been stepped by then, and the world is not put back.
std::string Replay::Play(World& world, const std::string& text) {
  std::istringstream in(text);
  std::string line;
  int n = 0;
  try {
    while (std::getline(in, line)) {
      ++n;
      if (line.empty()) continue;
      auto parsed = ReadJson(line, "the frame");  // refuses nesting past kMaxJsonDepth before anything recurses
      if (!parsed.value) throw std::runtime_error(parsed.error);
      Json j = std::move(*parsed.value);
      if (n == 1) {
        if (!j.is_object() || j.value("replay", Json()) != kFormat || !j.contains("seed") ||
            !j["seed"].is_number_unsigned())
          throw std::runtime_error("the first line is {\"replay\": 1, \"seed\": N}");
        // Seeded before the first frame is stepped, so that random draws during the steps start
        // from the recorded seed.
        Random::Seed(j["seed"].get<std::uint64_t>());
        continue;
      }
      if (!j.is_object() || !j.contains("dt")) throw std::runtime_error("a frame is {\"dt\": seconds, \"events\": [...]}");
      float dt = NumberAt(j["dt"], "dt");
      // Written as a negated range so that a NaN, for which both comparisons are false, is refused
      // as well.
      if (!(dt >= 0 && dt <= 1)) throw std::runtime_error("dt must be 0 to 1 seconds");
      if (j.contains("events")) {
        if (!j["events"].is_array()) throw std::runtime_error("\"events\" is an array");
        // Applied in recorded order and before the step, so that this frame already sees them.
        for (auto& e : j["events"]) Apply(e);
      }
      world.Step(dt);
    }
  } catch (const std::exception& e) {
    return "line " + std::to_string(n) + ": " + e.what();
  }
  // Only a text without a single line gets here with n at 0.
  if (n == 0) return "line 1: empty replay";
  return "";
}

}  // namespace engine
