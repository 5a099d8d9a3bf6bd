#pragma once
/// The game's sound effects: the short clips of content "Audio/Sfx/NAME" (made by
/// scripts/make-sfx), each played by an audio source on the object that makes the sound (added to
/// it on first use). A world object's effects pause with the game and resume with it; a UI
/// object's play on. One switch turns every effect off, kept in the preferences under
/// "SfxEnabled" (1 on, 0 off; on when never stored).
#include <string>

namespace engine {
class GameObject;
}

class SoundFx {
 public:
  static constexpr const char* SfxKey = "SfxEnabled";

  /// Plays effect `name` on `on`, from its start. Nothing while the effects are off, on a missing
  /// or inactive object, or without the clip (logged once per name).
  static void Play(engine::GameObject* on, const std::string& name);
  static bool Enabled();
  /// Switches the effects on or off and stores the switch.
  static void SetEnabled(bool on);
  /// Pauses (true) or resumes (false) the effects playing on world objects: the game's pause.
  static void PauseWorld(bool pause);
};
