#pragma once
/// A label whose text the host supplies. Whenever it is enabled it asks the host with three texts
/// (its object's name, the callback's method name, `TestValue`); the host later sends that
/// callback with one value to the object: "-1" hides the entry, anything else (the empty text
/// too) becomes the label's text. Each kind names its own request and callback.
#include <string>

#include "engine/Component.h"
#include "engine/Text.h"

class HostHandshake : public engine::Component {
  LH_COMPONENT(HostHandshake)
 public:
  /// The label to fill; when missing, the text label on this object.
  engine::Ref<engine::Text> EmailNum;
  /// Passed to the host with the request.
  std::string TestValue = "-1";

  void OnEnable() override;
  /// The host's answer.
  void Receive(const std::string& value);

  static void Fields(engine::FieldList<HostHandshake>& f);

 protected:
  /// The host method asked; the callback method the host answers with.
  virtual const char* RequestMethod() const { return "SetGameName"; }
  virtual const char* CallbackMethod() const { return "setEmail"; }
  /// The label's text for a value other than "-1".
  virtual std::string TextFor(const std::string& value) const { return value; }
  /// What "-1" hides: the entry this component stands on.
  virtual engine::GameObject* HiddenBy() { return &gameObject(); }
  engine::Text* Label() const;
};
