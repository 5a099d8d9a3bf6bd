#pragma once
/// The music switch of the settings panel: shows the player's state on its first frame, then
/// switches the music on and off with the toggle.
#include "engine/Component.h"
#include "engine/Toggle.h"

class MusciUI : public engine::Component {
  LH_COMPONENT(MusciUI)
 public:
  engine::Ref<engine::Toggle> bgmToggle;

  void Start() override;

  static void Fields(engine::FieldList<MusciUI>& f);
};
