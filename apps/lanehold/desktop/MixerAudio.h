#pragma once
// The engine's audio device on SDL_mixer: each playing source gets a mixer channel, each clip is
// decoded once. Playback always starts at the beginning of a clip.
#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <string>

#include "engine/AudioDevice.h"

namespace lanehold::desktop {

class MixerAudio : public engine::AudioDevice {
 public:
  /// Opens the sound output; `ok()` is false (and the game runs silent) when there is none.
  explicit MixerAudio(std::string contentRoot);
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;
  bool ok() const { return open_; }

  void Play(const engine::AudioSource& s, float time) override;
  void Stop(const engine::AudioSource& s) override;
  void Pause(const engine::AudioSource& s) override;
  void Resume(const engine::AudioSource& s) override;
  void Changed(const engine::AudioSource& s) override;
  bool Finished(const engine::AudioSource& s) override;

 private:
  Mix_Chunk* ChunkOf(const std::string& file);
  /// The channel a source plays on now, or -1.
  int ChannelOf(const engine::AudioSource& s) const;
  static int VolumeOf(const engine::AudioSource& s);

  std::string root_;
  bool open_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;  // null: could not be decoded
  struct Playing {
    int channel = -1;
    bool loop = false;
  };
  std::map<const engine::AudioSource*, Playing> channels_;
};

}  // namespace lanehold::desktop
