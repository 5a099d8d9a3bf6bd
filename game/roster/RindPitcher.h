#pragma once
/// `西瓜皮投手`, the watermelon-rind pitcher: slot 0 lobs a rind. In its blue mode (next to an ice
/// fairy) it lobs the frozen rind, which carries `roleStatusList`; the skin follows the mode.
#include <memory>
#include <string>

#include "game/units/Bullet.h"
#include "game/units/RoleCo.h"
#include "game/units/RoleStatus.h"

class 西瓜皮投手 : public RoleCo {
  LH_COMPONENT(西瓜皮投手, RoleCo)
 public:
  std::string mode;  ///< "green" or "blue"
  std::shared_ptr<Bullet> bulletGreen;  ///< authored
  std::shared_ptr<Bullet> bulletBlue;   ///< authored
  RoleStatusList roleStatusList;        ///< authored: carried by blue shots

  static void Fields(engine::FieldList<西瓜皮投手>& f);
  static void Methods(engine::MethodList<西瓜皮投手>& m);

  /// "green" or "blue": the mode and the skin of that name; anything else changes nothing.
  void ChangeMode(const std::string& _mode);
  /// Slot 0: the lob of the current mode.
  void ReleaseSkill(int i) override;
  /// After the base: green.
  void Start() override;
};
