#pragma once
/// The detail card that follows the pointer: a character's name, kind, description and base stats.
#include <memory>

#include "engine/Component.h"
#include "game/frame/records/RoleAbConf.h"

namespace engine {
class Text;
}

class RoleDetailCardCo : public engine::Component {
  LH_COMPONENT(RoleDetailCardCo)
 public:
  std::shared_ptr<RoleAbConf> roleAbConf;
  engine::Ref<engine::Text> roleName;
  engine::Ref<engine::Text> roleType;
  engine::Ref<engine::Text> roleIntro;
  engine::Ref<engine::Text> roleDamage;
  engine::Ref<engine::Text> roleHp;
  engine::Ref<engine::Text> roleArmor;
  engine::Ref<engine::Text> roleSpeed;

  static void Fields(engine::FieldList<RoleDetailCardCo>& f);

  /// Writes `roleAbConf` into the labels.
  void SetData();
};
