#pragma once
/// The privacy-policy entry: the host names it (or hides it) and shows the policy on a click.
#include "game/publishing/HostHandshake.h"

class PolicyManager : public HostHandshake {
  LH_COMPONENT(PolicyManager, HostHandshake)
 public:
  void setPolicy(std::string value) { Receive(value); }
  /// Bound to the entry's button.
  void Policy();

  static void Fields(engine::FieldList<PolicyManager>& f);
  static void Methods(engine::MethodList<PolicyManager>& m);

 protected:
  const char* RequestMethod() const override { return "SetPolicy"; }
  const char* CallbackMethod() const override { return "setPolicy"; }
};
