#pragma once
/// Recording a session's input to a file and playing it back headless. A recording holds the
/// seed, then per frame its time and what was fed before it: pointer, buttons, keys, axes, the
/// screen size when it changed, and scenes loaded from outside the game (a script's load step,
/// the window's first scene). The format is in docs/scripts.md.
#include <cstdint>
#include <string>

#include "engine/Json.h"
#include "engine/Math.h"

namespace engine {

class World;

struct Replay {
  /// Starts recording (in memory) a session whose random source was seeded with `seed`.
  static void StartRecording(std::uint64_t seed);
  static bool recording();
  /// The recording so far: a header line, then one JSON line per frame.
  static std::string RecordedText();
  /// Writes the recording to `path`; false with `error` set when it cannot.
  [[nodiscard]] static bool SaveRecording(const std::string& path, std::string& error);

  // What a recording notes; Input and the load steps call these.
  static void NoteLoad(const std::string& scene);
  static void NotePointer(Vec2 screen);
  static void NoteButton(int button, bool down);
  static void NoteKey(const std::string& key, bool down);
  static void NoteAxis(const std::string& axis, float value);
  /// The end of what belongs to the frame now starting (called as the world latches input).
  static void NoteFrame(float unscaledDt);

  /// Plays `text` (a recording) into `world`: seeds the random source and runs every frame.
  /// Returns "" or what is wrong, as "line N: ...".
  static std::string Play(World& world, const std::string& text);
};

}  // namespace engine
