#include "game/frame/scene/MusciUI.h"

#include "game/frame/scene/BGMPlayer.h"

void MusciUI::Start() {
  if (!bgmToggle) return;
  bgmToggle->SetIsOnWithoutNotify(BGMPlayer::Instance()->isBGMEnabled);
  bgmToggle->onValueChanged.AddListener([](bool on) {
    if (on) BGMPlayer::Instance()->PlayBGM();
    else BGMPlayer::Instance()->StopBGM();
  });
}

void MusciUI::Fields(engine::FieldList<MusciUI>& f) { f("bgmToggle", &MusciUI::bgmToggle).Optional(); }

LH_REGISTER_COMPONENT(MusciUI);
