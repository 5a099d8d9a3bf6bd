#pragma once
/// The music and sound-effect switches of the settings panel: each shows the stored state on its
/// first frame, then switches the music or the effects on and off.
#include "engine/Component.h"
#include "engine/Toggle.h"

class MusciUI : public engine::Component {
  LH_COMPONENT(MusciUI)
 public:
  engine::Ref<engine::Toggle> bgmToggle;
  engine::Ref<engine::Toggle> sfxToggle;  ///< may be absent

  void Start() override;

  static void Fields(engine::FieldList<MusciUI>& f);
};
