#pragma once
/// The customer-service e-mail entry: shows "客服邮箱：" with the host's mailbox and the domain.
#include "game/publishing/HostHandshake.h"

class EmailManager : public HostHandshake {
  LH_COMPONENT(EmailManager, HostHandshake)
 public:
  /// Appended to the mailbox the host sends ("@" included).
  std::string mailDomain;

  void setEmail(std::string value) { Receive(value); }

  static void Fields(engine::FieldList<EmailManager>& f);
  static void Methods(engine::MethodList<EmailManager>& m);

 protected:
  const char* RequestMethod() const override { return "SetEmail"; }
  const char* CallbackMethod() const override { return "setEmail"; }
  std::string TextFor(const std::string& value) const override { return "客服邮箱：" + value + mailDomain; }
};
