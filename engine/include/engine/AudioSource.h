#pragma once
/// Plays an audio clip. Playback time runs in unscaled time (a paused game keeps its music).
/// With `playOnAwake` the source starts whenever it becomes active and enabled; deactivating,
/// disabling or destroying it stops it. A source without looping stops at the clip's end.
#include <memory>

#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "engine/Types.h"

namespace engine {

class AudioSource : public Component {
  LH_COMPONENT(AudioSource)
 public:
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  float volume = 1;  ///< 0..1
  bool mute = false;
  bool playOnAwake = true;

  static void Fields(FieldList<AudioSource>& f);
  static void Methods(MethodList<AudioSource>& m);

  /// Plays the clip from the start (nothing without a clip).
  void Play();
  void Stop();
  /// Holds playback where it is; Play starts over, UnPause goes on.
  void Pause();
  void UnPause();
  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }
  /// Seconds into the clip.
  float time() const { return time_; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  enum class State { Stopped, Playing, Paused };
  State state_ = State::Stopped;
  float time_ = 0;
  // What the device was last told, to tell it about changes.
  bool sentLoop_ = false;
  float sentVolume_ = 1;
  bool sentMute_ = false;
};

}  // namespace engine
