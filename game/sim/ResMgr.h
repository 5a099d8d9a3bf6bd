#pragma once
/// The resource manager: the level's stock, the displayed copy that counts towards it, the
/// resource bar, and the resource table through which everything finds a resource's icon.
/// The stock is a plain list that payers and earners change directly, through the rules of
/// ResStock.h.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Template.h"
#include "game/frame/PickupSpawner.h"
#include "game/frame/records/SimResConf.h"
#include "game/frame/records/SimResTypeConf.h"
#include "game/sim/RoleCardResCostGo.h"

class ResMgr : public engine::Component, public PickupSpawner {
  LH_COMPONENT(ResMgr)
 public:
  /// The single resource manager of the scene.
  static inline engine::Ref<ResMgr> Instance;

  SimResList resList;      ///< the stock; empty until the first frame builds it
  SimResList resListTemp;  ///< the displayed stock, index for index with `resList`
  engine::Ref<engine::GameObject> resCostGo;  ///< the resource bar (UI); tokens fly to it
  std::vector<RoleCardResCostGo> resCostGoList;  ///< the bar's slots, one per type
  std::shared_ptr<SimResTypeConf> simResTypeConf;  ///< the resource table
  std::shared_ptr<engine::Template> resGo;    ///< the pickup (ResCo)
  std::shared_ptr<engine::Template> resUIGo;  ///< the token (ResUICo)

  static void Fields(engine::FieldList<ResMgr>& f);

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  /// Builds the stock from the running level's `startSimRes` in the table's order.
  void InitResList();
  /// Writes the displayed amounts into the bar's slots; hides slots of types not in stock.
  void UpdateSimRes();
  /// Moves the displayed amounts one frame towards the stock.
  void UpdateResList();

  /// Shorthands for the stock rules on this manager's stock.
  [[nodiscard]] bool CanAfford(const SimResList& costs) const;
  void Spend(const SimResList& costs);
  void Gain(SimResType type, float amount);
  /// Takes a pickup (`resGo`) from the pool under the game manager's `tempGo` at `startPos` and
  /// starts its flight.
  void SpawnPickup(const std::shared_ptr<SimRes>& simRes, engine::Vec3 startPos, engine::Vec3 endPos) override;
  /// Takes a token (`resUIGo`) from the pool under the game manager's `tempUIGo` at the screen
  /// point of `worldPos` and starts its flight to the bar, where it adds `simRes`.
  void SpawnToken(const std::shared_ptr<SimRes>& simRes, engine::Vec3 worldPos);
  /// The table's icon of a type, or null.
  std::shared_ptr<engine::Sprite> IconOf(SimResType type) const;

 private:
  bool built_ = false;
};
