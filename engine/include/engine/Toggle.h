#pragma once
/// An on/off switch: a primary-button click on a usable toggle flips it and runs
/// `onValueChanged` with the new value. The `graphic` (the check mark) is shown exactly while on.
/// JSON: {"isOn": true, "graphic": "Canvas/Music/Check",
///        "onValueChanged": {"calls": [{"target": "Player", "method": "SetMusic", "argType": "dynamic"}]}}.
#include "engine/ControlEvent.h"
#include "engine/Selectable.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
  LH_COMPONENT(Toggle, Selectable)
 public:
  Ref<Graphic> graphic;
  ControlEvent<bool> onValueChanged;

  static void Fields(FieldList<Toggle>& f);
  static void Methods(MethodList<Toggle>& m);

  bool isOn() const { return isOn_; }
  /// Sets the value; runs `onValueChanged` when it changed.
  void SetIsOn(bool on);
  /// Sets the value without running `onValueChanged`.
  void SetIsOnWithoutNotify(bool on);

  void OnPointerClick(PointerEventData& e) override;
  void OnEnable() override;

 private:
  void ShowGraphic();
  bool isOn_ = true;
};

}  // namespace engine
