/*
 * Plays one looping clip through an audio source and keeps a stored on/off switch in step with it.
 * Awake finds or adds the source and starts it if the switch is on. PlayBGM and StopBGM then
 * change the source, the flag and the preference together, and ToggleBGM chooses between them by
 * the flag.
 */
#include "game/frame/scene/BGMPlayer.h"

#include "engine/Storage.h"
#include "engine/World.h"

BGMPlayer* BGMPlayer::Instance() {
  if (registered_) return registered_.get();
  // A player whose Awake has not run yet is not registered, so the scene is searched before a
  // second one is created.
  if (auto* found = engine::World::Current().FindObjectOfType<BGMPlayer>()) return found;
  return engine::GameObject::Create("BGMPlayer")->AddComponent<BGMPlayer>();
}

void BGMPlayer::Awake() {
  // The first player to wake stays registered; a later one does not replace it while it lives.
  if (!registered_) registered_ = this;
  audioSource = gameObject().GetComponent<engine::AudioSource>();
  if (!audioSource) audioSource = gameObject().AddComponent<engine::AudioSource>();
  isBGMEnabled = engine::Prefs::GetInt(BGMKey, 1) == 1;
  if (isBGMEnabled && bgmClip) {
    audioSource->clip = bgmClip;
    audioSource->loop = true;
    audioSource->Play();
  } else {
    audioSource->Stop();
  }
}

void BGMPlayer::PlayBGM() {
  // Returning here leaves the flag and the preference as they were.
  if (!audioSource || audioSource->isPlaying() || !bgmClip) return;
  // Switched on after a start with the music off, the source has no clip yet: give it ours.
  if (!audioSource->clip) {
    audioSource->clip = bgmClip;
    audioSource->loop = true;
  }
  audioSource->Play();
  isBGMEnabled = true;
  engine::Prefs::SetInt(BGMKey, 1);
  (void)engine::Prefs::Save();
}

void BGMPlayer::StopBGM() {
  if (!audioSource || !audioSource->isPlaying()) return;
  audioSource->Stop();
  isBGMEnabled = false;
  engine::Prefs::SetInt(BGMKey, 0);
  (void)engine::Prefs::Save();
}

void BGMPlayer::ToggleBGM() {
  if (isBGMEnabled) StopBGM();
  else PlayBGM();
}

void BGMPlayer::Fields(engine::FieldList<BGMPlayer>& f) {
  f("bgmClip", &BGMPlayer::bgmClip).Optional();
  f("audioSource", &BGMPlayer::audioSource).Optional();
  f("isBGMEnabled", &BGMPlayer::isBGMEnabled).Optional();
  f.Dumped("playing", [](const BGMPlayer& b) { return b.audioSource && b.audioSource->isPlaying(); });
}

void BGMPlayer::Methods(engine::MethodList<BGMPlayer>& m) {
  m("PlayBGM", &BGMPlayer::PlayBGM);
  m("StopBGM", &BGMPlayer::StopBGM);
  m("ToggleBGM", &BGMPlayer::ToggleBGM);
}

LH_REGISTER_COMPONENT(BGMPlayer);
