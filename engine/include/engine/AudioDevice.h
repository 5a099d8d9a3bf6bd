#pragma once
/// Where sound goes. The engine models playback itself (AudioSource); a backend that can make
/// sound installs a device and is told what every source does. With no device (headless runs,
/// tests) sources still play, pause and end on their clip's length, silently.
namespace engine {

class AudioSource;

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  /// The installed device, or null.
  static AudioDevice* current() { return current_; }
  /// Installs a device (not owned); null removes it.
  static void SetCurrent(AudioDevice* d) { current_ = d; }

  /// Starts the source's clip from `time` seconds with its loop flag, volume and mute.
  virtual void Play(const AudioSource& s, float time) = 0;
  virtual void Stop(const AudioSource& s) = 0;
  virtual void Pause(const AudioSource& s) = 0;
  virtual void Resume(const AudioSource& s) = 0;
  /// The source's loop flag, volume or mute changed while it plays.
  virtual void Changed(const AudioSource& s) = 0;
  /// Whether a source that is playing without looping has reached the end of its clip.
  virtual bool Finished(const AudioSource& s) = 0;

 private:
  static inline AudioDevice* current_ = nullptr;
};

}  // namespace engine
