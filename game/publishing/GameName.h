#pragma once
/// A label whose text the host supplies (the game's name, a publisher's line).
#include "game/publishing/HostHandshake.h"

class GameName : public HostHandshake {
  LH_COMPONENT(GameName, HostHandshake)
 public:
  void setEmail(std::string value) { Receive(value); }

  static void Fields(engine::FieldList<GameName>& f);
  static void Methods(engine::MethodList<GameName>& m);

 protected:
  const char* RequestMethod() const override { return "SetGameName"; }
  const char* CallbackMethod() const override { return "setEmail"; }
  engine::GameObject* HiddenBy() override { return Label() ? &Label()->gameObject() : nullptr; }
};
