/*
 * Builds one entry tying a resource type to its visual and label, and binds the three members to
 * the names used in authored data.
 */
#include "game/sim/RoleCardResCostGo.h"

#include "engine/Text.h"

RoleCardResCostGo::RoleCardResCostGo(SimResType type, engine::GameObject* go, engine::Ref<engine::Text> text)
    : simResType(type), resCostGo(go), resCostText(std::move(text)) {}

void RoleCardResCostGo::Fields(engine::FieldList<RoleCardResCostGo>& f) {
  f("simResType", &RoleCardResCostGo::simResType);
  f("resCostGo", &RoleCardResCostGo::resCostGo);
  f("resCostText", &RoleCardResCostGo::resCostText);
}
