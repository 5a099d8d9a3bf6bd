/*
 * Sends the request on enabling and handles the answer in Receive, which either hides an object or
 * fills the label. Derived classes shape this exchange by overriding the names, the text and the
 * object to hide.
 */
#include "game/publishing/HostHandshake.h"

#include "engine/Host.h"
#include "engine/Log.h"

engine::Text* HostHandshake::Label() const {
  return EmailNum ? EmailNum.get() : gameObject().GetComponent<engine::Text>();
}

void HostHandshake::OnEnable() {
  engine::HostBridge::Get().Call(RequestMethod(), {gameObject().name, CallbackMethod(), TestValue});
}

void HostHandshake::Receive(const std::string& value) {
  if (value == "-1") {
    engine::GameObject* hidden = HiddenBy();
    // GameName returns null here when it has no label, and then nothing is hidden.
    if (!hidden) return;
    hidden->SetActive(false);
    engine::Log::Write("隐藏" + hidden->name);
    return;
  }
  // Without EmailNum or a text label on this object, the value is dropped.
  if (engine::Text* label = Label()) label->SetText(TextFor(value));
}

void HostHandshake::Fields(engine::FieldList<HostHandshake>& f) {
  f("EmailNum", &HostHandshake::EmailNum).Optional();
  f("TestValue", &HostHandshake::TestValue).Optional();
}

LH_REGISTER_COMPONENT(HostHandshake);
