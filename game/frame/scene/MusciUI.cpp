/*
 * Ties two toggles to the sound-effect and music switches: each first takes on the current state,
 * then passes changes on.
 */
#include "game/frame/scene/MusciUI.h"

#include "game/frame/scene/BGMPlayer.h"
#include "game/frame/scene/SoundFx.h"

void MusciUI::Start() {
  if (sfxToggle) {
    // Set without notifying, so that showing the state does not count as a change.
    sfxToggle->SetIsOnWithoutNotify(SoundFx::Enabled());
    sfxToggle->onValueChanged.AddListener([](bool on) { SoundFx::SetEnabled(on); });
  }
  if (!bgmToggle) return;
  bgmToggle->SetIsOnWithoutNotify(BGMPlayer::Instance()->isBGMEnabled);
  bgmToggle->onValueChanged.AddListener([](bool on) {
    // The player is looked up at each change, so no pointer to it can go stale.
    if (on) BGMPlayer::Instance()->PlayBGM();
    else BGMPlayer::Instance()->StopBGM();
  });
}

void MusciUI::Fields(engine::FieldList<MusciUI>& f) {
  f("bgmToggle", &MusciUI::bgmToggle).Optional();
  f("sfxToggle", &MusciUI::sfxToggle).Optional();
}

LH_REGISTER_COMPONENT(MusciUI);
