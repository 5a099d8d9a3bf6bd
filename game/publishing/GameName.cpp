/*
 * Registers setEmail under the name CallbackMethod gives the host, so the answer reaches Receive.
 */
#include "game/publishing/GameName.h"

void GameName::Fields(engine::FieldList<GameName>&) {}

void GameName::Methods(engine::MethodList<GameName>& m) {
  m("setEmail", &GameName::setEmail);
}

LH_REGISTER_COMPONENT(GameName);
