#pragma once
/// `向日葵守护者`, the sunflower guardian: slot 0 produces a resource, drawn by weight from its
/// list, as a pickup that flies from `genPos` to a spot beside it and then into the stock; slot 1
/// is a melee hit on that slot's target.
#include <vector>

#include "game/frame/records/SimResConf.h"
#include "game/units/RoleCo.h"

class 向日葵守护者 : public RoleCo {
  LH_COMPONENT(向日葵守护者, RoleCo)
 public:
  SimResList simResList;         ///< authored: what it can produce; each `resNum` bounds the amount
  std::vector<float> randomList;  ///< authored: the weight of each entry of simResList, by index
  engine::Ref<engine::GameObject> genPos;  ///< authored: where the pickups start

  /// Pickups land at most this far left or right of genPos, world units.
  static constexpr float kLandSpread = 1.5f;

  static void Fields(engine::FieldList<向日葵守护者>& f);

  /// Slot 0: produce; slot 1: the melee hit.
  void ReleaseSkill(int i) override;

 private:
  void Produce();
};
