#pragma once
/// `兔兔豌豆射手`, the bunny shooter: one class for four characters told apart by name. The plain
/// shooters ("兔兔豌豆射手", "兔兔反向射手") fire three shots on slot 0 and then reload on slot 1;
/// the machine guns ("兔兔机枪射手", "兔兔反向机枪") fire pairs of shots 0.2 s apart and never
/// reload. The reverse ones aim along the ray from their green shot's launch point to its target
/// point. Next to an ice fairy a bunny turns blue and its shots carry `roleStatusList`.
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "game/frame/records/Enums.h"
#include "game/units/Bullet.h"
#include "game/units/Damage.h"
#include "game/units/RoleCo.h"
#include "game/units/RoleStatus.h"

class 兔兔豌豆射手 : public RoleCo {
  LH_COMPONENT(兔兔豌豆射手, RoleCo)
 public:
  static constexpr int kShots = 3;  ///< ammunition of a full load

  std::string mode;  ///< "green" or "blue"
  engine::Color color;  ///< the gun's colour now
  engine::Color colorGreen;  ///< authored
  engine::Color colorBlue;   ///< authored
  std::shared_ptr<Bullet> bulletGreen;  ///< authored; its points also give the reverse aiming ray
  std::shared_ptr<Bullet> bulletBlue;   ///< authored
  RoleStatusList roleStatusList;        ///< authored: carried by blue shots
  int bulletNum = 0;                    ///< shots left before a reload
  // The machine guns' second shot, fired 0.2 s after the first.
  std::shared_ptr<Damage> damage_temp;
  std::shared_ptr<Bullet> bullet_temp;
  std::vector<SkillAimDisType> skillAimDisTypeList_temp;

  static void Fields(engine::FieldList<兔兔豌豆射手>& f);
  static void Methods(engine::MethodList<兔兔豌豆射手>& m);

  /// "green" or "blue" switches the mode and the gun's colour; then the gun slots of the current
  /// skin ("m4a1_1" and "m4a1_2" in "s1", "gun1" in "s2") are painted with it.
  void ChangeMode(const std::string& _mode);
  void SetAttack1(const std::shared_ptr<Damage>& damage, const std::shared_ptr<Bullet>& bullet,
                  const std::vector<SkillAimDisType>& skillAimDisTypeList);
  /// Fires the pending shot.
  void Attack1();

  /// Slot 0 while ammunition is left (machine guns: always); slot 1 only when a plain shooter is
  /// empty.
  bool JudgeSpecialAim(engine::GameObject* aim, int i) override;
  /// The reverse ones' slot 0: the ray from bulletGreen's launch point to its target point.
  std::vector<AppointDirection> ReturnAppointDirection(int i) override;
  /// Slot 0: the shot (a pair for machine guns); slot 1: the reload.
  void ReleaseSkill(int i) override;
  /// After the base: full ammunition, the variant's skin, green.
  void Start() override;

 private:
  bool IsMachineGun() const;
  bool IsReverse() const;
  const std::string& RoleName() const;
};
