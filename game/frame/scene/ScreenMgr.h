#pragma once
/// Puts the screen in landscape on the scene's first frame.
#include "engine/Component.h"

class ScreenMgr : public engine::Component {
  LH_COMPONENT(ScreenMgr)
 public:
  /// The screen manager of the running scene (set on creation; null once it is gone).
  static inline engine::Ref<ScreenMgr> Instance;

  void Awake() override;
  void Start() override;

  static void Fields(engine::FieldList<ScreenMgr>& f);
};
