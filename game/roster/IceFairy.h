#pragma once
/// `冰仙子`, the ice fairy: slot 0 charges (void event 0) and fires a frost shard, slot 1 bursts
/// frost over every foe within its reach; both carry `roleStatusList`. Each running frame it turns
/// the bunnies and pitchers in the eight cells around it blue and those that left green again.
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "game/units/Bullet.h"
#include "game/units/RoleCo.h"
#include "game/units/RoleStatus.h"

class 冰仙子 : public RoleCo {
  LH_COMPONENT(冰仙子, RoleCo)
 public:
  std::shared_ptr<Bullet> bullet;  ///< authored
  RoleStatusList roleStatusList;   ///< authored: carried by both attacks
  engine::Ref<engine::GameObject> vfx1;  ///< authored: the charge effect
  engine::Ref<engine::GameObject> vfx2;  ///< authored: the burst effect
  std::vector<std::string> colorChangeRoleList;  ///< the characters it turns blue
  std::vector<engine::Ref<engine::GameObject>> lastRoleList;  ///< turned blue as of the last frame
  std::vector<engine::Ref<engine::GameObject>> nowRoleList;   ///< found around it this frame

  static void Fields(engine::FieldList<冰仙子>& f);

  /// The neighbours' colours: see the class comment. Only the first matching unit of a cell turns.
  void ChangeBlue();
  /// Void event 0: the charge effect.
  void ReleaseVoid(int i) override;
  /// Slot 0: the shard (the charge effect stops); slot 1: the burst.
  void ReleaseSkill(int i) override;
  /// The neighbours it turned blue go back to green.
  void DieMustVoid() override;
  /// After the base: the characters it turns blue.
  void Start() override;
  void Update() override;

 private:
  bool Turns(engine::GameObject* unit) const;
  static void SetMode(engine::GameObject* unit, const std::string& mode);
};
