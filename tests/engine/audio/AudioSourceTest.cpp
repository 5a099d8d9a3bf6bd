// Audio sources without a device: play, pause and the end of a one-shot clip; what a device hears.
#include <gtest/gtest.h>

#include "engine/AudioDevice.h"
#include "engine/AudioSource.h"
#include "engine/Time.h"
#include "engine/World.h"

using namespace engine;

namespace {

// Notes each call from an audio source as one word, so a test can compare the whole exchange,
// order included. Changed picks its word from the source's mute flag at the time of the call, and
// Finished stays false, so this device never reports a clip as over.
struct RecordingDevice : AudioDevice {
  std::vector<std::string> calls;
  void Play(const AudioSource&, float) override { calls.push_back("play"); }
  void Stop(const AudioSource&) override { calls.push_back("stop"); }
  void Pause(const AudioSource&) override { calls.push_back("pause"); }
  void Resume(const AudioSource&) override { calls.push_back("resume"); }
  void Changed(const AudioSource& s) override { calls.push_back(s.mute ? "muted" : "changed"); }
  bool Finished(const AudioSource&) override { return false; }
};

TEST(AudioSource, PlaysInUnscaledTimeUntilTheClipEndsAndStopsWhenDeactivated) {
  World world;
  auto clip = std::make_shared<AudioClip>();
  clip->length = 0.5f;
  auto* g = world.CreateObject("Music");
  auto* src = g->AddComponent<AudioSource>();
  EXPECT_FALSE(src->isPlaying()) << "nothing to play on awake without a clip";
  src->clip = clip;
  src->Play();
  // timeScale is static and outlives this test's world, so it is set back to 1 further down.
  Time::timeScale = 0;  // a paused game keeps its sound going
  for (int i = 0; i < 3; ++i) world.Step(0.1f);
  EXPECT_TRUE(src->isPlaying());
  src->Pause();
  world.Step(0.1f);
  src->UnPause();
  // The clip lasts 0.5 s: the first three steps played 0.3 s, and these three bring it to 0.6 s,
  // past the end.
  for (int i = 0; i < 3; ++i) world.Step(0.1f);
  EXPECT_FALSE(src->isPlaying()) << "a one-shot clip ends after its length";
  Time::timeScale = 1;

  src->loop = true;
  src->Play();
  for (int i = 0; i < 10; ++i) world.Step(0.1f);
  EXPECT_TRUE(src->isPlaying());
  g->SetActive(false);
  EXPECT_FALSE(src->isPlaying());
}

TEST(AudioSource, TellsTheDeviceWhatItDoes) {
  RecordingDevice device;
  AudioDevice::SetCurrent(&device);
  {
    World world;
    auto* g = world.CreateObject("Music");
    // Inactive while the clip and loop are set; on an active object awake would come first, find
    // no clip and play nothing.
    g->SetActive(false);
    auto* src = g->AddComponent<AudioSource>();
    src->clip = std::make_shared<AudioClip>();
    src->loop = true;
    g->SetActive(true);  // plays on awake
    world.Step(0.1f);
    src->mute = true;
    world.Step(0.1f);
    src->Pause();
    src->UnPause();
    world.Destroy(g);
    world.Step(0.1f);
  }
  // The world is gone by now, so whatever its teardown told the device is in the list too, and
  // "stop" must still appear just once.
  AudioDevice::SetCurrent(nullptr);
  EXPECT_EQ(device.calls, (std::vector<std::string>{"play", "muted", "pause", "resume", "stop"}));
}

}  // namespace
