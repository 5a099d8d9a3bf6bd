// A script: the JSON text of `lanehold run`, every step through the step runner against a world
// over the game's content. Output and dumps go nowhere. Long waits are cut short so that an input
// stays a short session: the fuzzer looks for bad steps, the scripted tests for long play.
#include <cstddef>
#include <ostream>

#include "FuzzSupport.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Script.h"
#include "engine/World.h"

namespace {
/// Swallows the dump lines.
class NullBuffer : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
};
constexpr int kMaxFrames = 30;
constexpr double kMaxWait = 0.5;
// Thousands of short waits and whole-scene dumps (a battle's is half a megabyte) add up to tens of
// seconds under the sanitizers, past the fuzzer's timeout, and teach it nothing the first do not.
constexpr std::size_t kMaxSteps = 48;
constexpr int kMaxDumps = 3;

void Cap(engine::Json& v, double limit) {
  if (!v.is_number() || v.get<double>() <= limit) return;
  if (v.is_number_integer()) v = static_cast<std::int64_t>(limit);
  else v = limit;
}

/// Keeps the first kMaxSteps steps and kMaxDumps dumps or screenshots; caps "frames" and "wait"
/// steps and the "frames" of the pointer gestures.
void CutShort(engine::Json& script) {
  if (!script.is_array()) return;
  if (script.size() > kMaxSteps) script.erase(script.begin() + kMaxSteps, script.end());
  int dumps = 0;
  for (auto it = script.begin(); it != script.end();)
    it = it->is_object() && (it->contains("dump") || it->contains("screenshot")) && ++dumps > kMaxDumps
             ? script.erase(it)
             : it + 1;
  for (auto& step : script) {
    if (!step.is_object()) continue;
    if (step.contains("frames")) Cap(step["frames"], kMaxFrames);
    if (step.contains("wait")) Cap(step["wait"], kMaxWait);
    for (const char* gesture : {"drag", "move", "place", "placeDrop", "build"})
      if (step.contains(gesture) && step[gesture].is_object() && step[gesture].contains("frames"))
        Cap(step[gesture]["frames"], kMaxFrames);
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  // The content parser: the same library calls as the script boundary of `lanehold run`.
  engine::Json script;
  if (!engine::ParseJson(fuzz::Text(data, size), "fuzz.json", script, nullptr)) return 0;
  CutShort(script);
  fuzz::Content();
  fuzz::FreshStorageRoot();
  engine::Input::Reset();  // no button held over from the last input
  engine::Random::Seed(1);
  static NullBuffer sink;
  static std::ostream out(&sink);
  engine::World world;
  engine::ScriptSession session(world, 0.02f, out);
  session.Run(script);
  return 0;
}
