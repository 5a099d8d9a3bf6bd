#pragma once
/// A unit's configuration and stats, and the three status effects (freeze, butter, charm) that
/// change them while they last.
#include <cstddef>
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "game/frame/records/RoleAbConf.h"
#include "game/units/RoleStatus.h"

class RoleCo;

class RoleAbCo : public engine::Component {
  LH_COMPONENT(RoleAbCo)
 public:
  engine::Ref<RoleCo> roleCo;
  /// Set by the creator before the first frame; replaced then by the unit's private clone.
  std::shared_ptr<RoleAbConf> roleAbConf;
  RoleAbility roleAbInit;  ///< reference stats; a status ending restores from them
  RoleAbility roleAb;      ///< live stats
  bool isDead = false;
  RoleStatusList roleStatusList;  ///< active statuses in order of arrival
  engine::Ref<engine::GameObject> roleOnPlane;     ///< platform: the unit standing on it
  engine::Ref<engine::GameObject> planeUnderRole;  ///< the platform this unit stands on
  bool isUnderling = false;
  engine::Ref<engine::GameObject> underlingGo;

  RoleAbCo();
  RoleAbCo(const RoleAbCo&) = delete;
  RoleAbCo& operator=(const RoleAbCo&) = delete;
  ~RoleAbCo() override;

  static void Fields(engine::FieldList<RoleAbCo>& f);

  /// Builds the private configuration clone and the two stat blocks, and fills the skill lists.
  void RoleAbInit();
  void Init() { RoleAbInit(); }

  // The per-frame status rules.
  void JudgeStatus();
  void FreezeStatus(float statusNum);
  void CancelFreezeStatus();
  void ButterStatus(float statusNum);
  void CancelButterStatus();
  void HypnotizeStatus(float statusNum);
  void CancelHypnotizeStatus();
  void DieCancelStatus();
  void IsPlaneHasGo();

  /// The freeze slow factor for strength `n`: 1 − min(n, 10) / 10.
  static float FreezeSlowFactor(float n);
  /// The freeze cooldown factor for strength `n`: n clamped to [1, 3].
  static float FreezeCooldownFactor(float n);

  bool isHypnotize() const { return isHypnotize_; }
  /// The unit's place in RoleAbRegistry::Entries().
  std::size_t registryPlace() const { return registryPlace_; }

  void Update() override;

 private:
  void SetAnimSpeed(float speed);
  /// Writes the body's fill tint through a fresh set of per-renderer properties.
  void SetFill(engine::Color color, float phase);
  bool isHypnotize_ = false;
  std::size_t registryPlace_ = 0;
};
