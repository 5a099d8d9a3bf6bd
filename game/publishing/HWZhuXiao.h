#pragma once
/// The account-deletion entry: its label is the host's text, or the entry hides.
#include "game/publishing/HostHandshake.h"

class HWZhuXiao : public HostHandshake {
  LH_COMPONENT(HWZhuXiao, HostHandshake)
 public:
  void setZhuXiao(std::string value) { Receive(value); }

  static void Fields(engine::FieldList<HWZhuXiao>& f);
  static void Methods(engine::MethodList<HWZhuXiao>& m);

 protected:
  const char* RequestMethod() const override { return "SetZhuXiao"; }
  const char* CallbackMethod() const override { return "setZhuXiao"; }
};
