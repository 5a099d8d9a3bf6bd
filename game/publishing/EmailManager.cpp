/*
 * The name registered for setEmail must equal what CallbackMethod returns, since the host answers
 * by that name; mailDomain may be left out and then adds nothing.
 */
#include "game/publishing/EmailManager.h"

void EmailManager::Fields(engine::FieldList<EmailManager>& f) { f("mailDomain", &EmailManager::mailDomain).Optional(); }

void EmailManager::Methods(engine::MethodList<EmailManager>& m) {
  m("setEmail", &EmailManager::setEmail);
}

LH_REGISTER_COMPONENT(EmailManager);
