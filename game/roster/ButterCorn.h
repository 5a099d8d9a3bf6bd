#pragma once
/// `黄油小玉`, the butter corn: slot 0 shoots corn (mode 1) or butter carrying `roleStatusList`
/// (mode 2); void event 0 rolls the next mode (butter with `butterRandom` percent), void event 1
/// switches to boom corn (mode 3) once butter came up twice in a row; slot 1 then lobs the boom
/// corn at double damage, and the next roll leaves mode 3. The skins follow: s1, s2, s3.
#include <memory>

#include "game/units/Bullet.h"
#include "game/units/RoleCo.h"
#include "game/units/RoleStatus.h"

class 黄油小玉 : public RoleCo {
  LH_COMPONENT(黄油小玉, RoleCo)
 public:
  static constexpr const char* kButterEffect = "SpecialVFX/黄油特效/黄油特效";

  int mode = 1;  ///< 1 corn, 2 butter, 3 boom corn
  std::shared_ptr<Bullet> bulletCorn;      ///< authored
  std::shared_ptr<Bullet> bulletButter;    ///< authored
  std::shared_ptr<Bullet> bulletBoomCorn;  ///< authored
  RoleStatusList roleStatusList;  ///< authored: carried by butter shots
  int butterRandom = 0;  ///< authored: chance in percent of rolling butter
  int num = 0;           ///< butter rolls in a row after the first

  static void Fields(engine::FieldList<黄油小玉>& f);

  bool JudgeSpecialAim(engine::GameObject* aim, int i) override;
  void ReleaseSkill(int i) override;
  /// 0: the roll; 1: the boom-corn switch.
  void ReleaseVoid(int i) override;
  /// After the base: corn.
  void Start() override;

 private:
  void Wear(const char* skin);
};
