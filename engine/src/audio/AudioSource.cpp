/*
 * Plays a clip as a state machine of stopped, playing and paused, passing each step to the current
 * AudioDevice if there is one. State and time are kept here, so a source also runs its course
 * without a device. Update advances the time, sends changed settings on and notices the end.
 * Disabling or destroying the source stops it.
 */
#include "engine/AudioSource.h"

#include <cmath>

#include "engine/AudioDevice.h"
#include "engine/Time.h"

namespace engine {

void AudioSource::Fields(FieldList<AudioSource>& f) {
  f("clip", &AudioSource::clip).Optional();
  f("loop", &AudioSource::loop).Optional();
  f("volume", &AudioSource::volume).Optional();
  f("mute", &AudioSource::mute).Optional();
  f("playOnAwake", &AudioSource::playOnAwake).Optional();
  f.Dumped("isPlaying", [](const AudioSource& s) { return s.isPlaying(); });
  f.Dumped("isPaused", [](const AudioSource& s) { return s.isPaused(); });
  f.Dumped("time", [](const AudioSource& s) { return s.time(); });
}

void AudioSource::Methods(MethodList<AudioSource>& m) {
  m("Play", &AudioSource::Play);
  m("Stop", &AudioSource::Stop);
  m("Pause", &AudioSource::Pause);
  m("UnPause", &AudioSource::UnPause);
}

void AudioSource::Play() {
  // An inactive source cannot play: nothing would advance or stop it.
  if (!clip || !isActiveAndEnabled()) return;
  state_ = State::Playing;
  time_ = 0;
  sentLoop_ = loop;
  sentVolume_ = volume;
  sentMute_ = mute;
  if (AudioDevice* d = AudioDevice::current()) d->Play(*this, 0);
}

void AudioSource::Stop() {
  if (state_ == State::Stopped) return;
  state_ = State::Stopped;
  time_ = 0;
  if (AudioDevice* d = AudioDevice::current()) d->Stop(*this);
}

void AudioSource::Pause() {
  if (state_ != State::Playing) return;
  state_ = State::Paused;
  if (AudioDevice* d = AudioDevice::current()) d->Pause(*this);
}

void AudioSource::UnPause() {
  if (state_ != State::Paused) return;
  state_ = State::Playing;
  if (AudioDevice* d = AudioDevice::current()) d->Resume(*this);
}

void AudioSource::OnEnable() {
  // Runs at each enable, not just the first, so enabling the source again starts the clip from 0.
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::Update() {
  if (state_ != State::Playing) return;
  AudioDevice* d = AudioDevice::current();
  // Settings changed while paused still differ from the sent copies after UnPause, so the next
  // Update passes them on.
  if (d && (loop != sentLoop_ || volume != sentVolume_ || mute != sentMute_)) {
    sentLoop_ = loop;
    sentVolume_ = volume;
    sentMute_ = mute;
    d->Changed(*this);
  }
  time_ += Time::unscaledDeltaTime;
  float length = clip ? clip->length : 0;
  if (loop) {
    // Wrapping keeps the overshoot: with length 2, a time of 2.3 becomes 0.3.
    if (length > 0) time_ = std::fmod(time_, length);
    return;
  }
  // With a device, its answer decides; without one the clip's length does, and a length of 0 then
  // never ends.
  bool ended = d ? d->Finished(*this) : (length > 0 && time_ >= length);
  if (ended) {
    state_ = State::Stopped;
    time_ = 0;
  }
}

LH_REGISTER_COMPONENT(AudioSource);

}  // namespace engine
