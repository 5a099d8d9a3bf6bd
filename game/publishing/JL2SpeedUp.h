#pragma once
/// A rewarded-video button: a click asks the host for the video, and only the host's report that
/// it was watched hides `obj` (on the desktop, where no report comes, `obj` stays).
#include "engine/Component.h"
#include "engine/GameObject.h"

class JL2SpeedUp : public engine::Component {
  LH_COMPONENT(JL2SpeedUp)
 public:
  engine::Ref<engine::GameObject> obj;  ///< hidden once the video has been watched

  /// Registers the click on this object's button.
  void Start() override;
  void OnClick();

  static void Fields(engine::FieldList<JL2SpeedUp>& f);
  static void Methods(engine::MethodList<JL2SpeedUp>& m);
};
