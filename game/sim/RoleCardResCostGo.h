#pragma once
/// One resource cost shown on a card or on the resource bar: which type, the entry's visual
/// (icon and number, shown or hidden as a whole) and the label that carries the number.
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Types.h"
#include "game/frame/records/Enums.h"

namespace engine {
class Text;
}

struct RoleCardResCostGo {
  LH_RECORD(RoleCardResCostGo)
  RoleCardResCostGo() = default;  ///< for authored entries only
  /// An entry built at run time; it never changes afterwards.
  RoleCardResCostGo(SimResType type, engine::GameObject* go, engine::Ref<engine::Text> text);

  SimResType simResType = SimResType::黄金;
  engine::Ref<engine::GameObject> resCostGo;
  engine::Ref<engine::Text> resCostText;

  static void Fields(engine::FieldList<RoleCardResCostGo>& f);
};
