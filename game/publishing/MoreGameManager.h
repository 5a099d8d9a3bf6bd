#pragma once
/// The more-games entry: the host names it (or hides it) and shows its games on a click.
#include "game/publishing/HostHandshake.h"

class MoreGameManager : public HostHandshake {
  LH_COMPONENT(MoreGameManager, HostHandshake)
 public:
  void setMoreGame(std::string value) { Receive(value); }
  /// Bound to the entry's button.
  void MoreGame();

  static void Fields(engine::FieldList<MoreGameManager>& f);
  static void Methods(engine::MethodList<MoreGameManager>& m);

 protected:
  const char* RequestMethod() const override { return "SetMoreGame"; }
  const char* CallbackMethod() const override { return "setMoreGame"; }
};
