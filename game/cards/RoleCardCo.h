#pragma once
/// A character card of the battle's card bar: dragging it places its character on the lane grid
/// through the battle manager; clicking it before the battle takes the character out of the hand.
#include <memory>
#include <string>

#include "engine/Template.h"
#include "game/battle/PlacementCard.h"
#include "game/cards/CardCo.h"
#include "game/frame/records/RoleAbConf.h"

class RoleCardCo : public CardCo, public PlacementCard {
  LH_COMPONENT(RoleCardCo, CardCo)
 public:
  std::shared_ptr<RoleAbConf> roleAbConf;  ///< set by the card manager before the first frame
  bool cantUnSelect = false;               ///< mandatory for the level: cannot be taken out
  engine::Ref<engine::GameObject> RoleAbGo;  ///< parent of created cost entries
  std::shared_ptr<engine::Template> ResNumGo;  ///< one cost entry: "花费数值" label and "图标" image

  static void Fields(engine::FieldList<RoleCardCo>& f);

  void InitData() override;
  bool JudgeCanPlace() override;
  void CalCD() override;
  void CardIn() override;
  void CardOut() override;
  void Selected() override;
  void RemoveCard() override;
  void CardEndDrag() override;
  void OnDragVoid() override;
  /// Its unit is placed: the cooldown starts.
  void OnPlaced(float cooldown) override;

  static constexpr float kReadyScale = 1.15f;
  static constexpr float kReadyFlashSeconds = 0.3f;

 private:
  /// The cooldown has just ended: the card flashes once with the "ready" sound.
  void Ready();
  /// Why the card cannot be played now: "冷却中", or the first resource short ("食物不足").
  std::string RefusalText() const;
  /// The refusal sound, and `why` (when there is one) on the warning panel.
  void Refuse(const std::string& why);
};
