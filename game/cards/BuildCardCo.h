#pragma once
/// A building card of the settlement's build bar: dragging it places its building on the
/// settlement grid through the building manager. It acts only in a settlement level.
#include <memory>
#include <utility>

#include "engine/Template.h"
#include "game/battle/PlacementCard.h"
#include "game/cards/CardCo.h"
#include "game/frame/records/SimBuildConf.h"
#include "game/sim/SimCardSlots.h"

class BuildCardCo : public CardCo, public PlacementCard, public BuildCardSlot {
  LH_COMPONENT(BuildCardCo, CardCo)
 public:
  /// The building kind; replaced by the card's own copy at initialisation.
  std::shared_ptr<SimBuildConf> simBuildConf;
  engine::Ref<engine::GameObject> BuildAbGo;   ///< parent of created cost entries
  std::shared_ptr<engine::Template> ResNumGo;  ///< one cost entry: "花费数值" label and "图标" image

  static void Fields(engine::FieldList<BuildCardCo>& f);

  void InitData() override;
  bool JudgeCanPlace() override;
  void CalCD() override;
  void CardIn() override;
  void CardOut() override;
  void Selected() override;
  void CardEndDrag() override;
  void OnDragVoid() override;
  /// Its building is placed: the cooldown starts.
  void OnPlaced(float cooldown) override { cd = cooldown; }
  void SetSimBuildConf(std::shared_ptr<SimBuildConf> conf) override { simBuildConf = std::move(conf); }
};
