#pragma once
/// A settlement building: its configuration (its own copy), its record once placed, the cells it
/// covers. A placed deposit whose yields are all taken, or any building whose `buildHp` falls to
/// 0, removes itself. The kinds `主城`, `住房` and `牧场` add click and placing behaviour.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "game/frame/records/SimBuildConf.h"
#include "game/sim/SimGrid.h"

class SimBuildCo : public engine::Component {
  LH_COMPONENT(SimBuildCo)
 public:
  /// Its configuration, set when the building is made from its kind (authored only on buildings
  /// laid out in the scene); replaced by the building's own copy on its first frame.
  std::shared_ptr<SimBuildConf> simBuildConf;
  std::shared_ptr<SimBuild> simBuild;  ///< its record once placed; the same record is in SimMgr.buildList
  std::vector<std::shared_ptr<SimGrid>> simGridList;  ///< the cells it covers
  bool isPlaced = false;

  /// What a worker may take now: one of the non-zero yields, chosen at random (the building's own
  /// record, not a copy), or nothing.
  virtual SimResList Carryed();
  /// Called once when the building is placed.
  virtual void GenStart() {}
  /// The player clicked the placed building.
  virtual void OnClick() {}

  void Start() override;
  void Update() override;

  /// Makes `simBuildConf` the building's own copy, once.
  void OwnConf();
  /// Takes `conf` as its configuration, already its own.
  void TakeOwnConf(std::shared_ptr<SimBuildConf> conf);
  /// Frees its cells, leaves the building list and goes back to the pool.
  void Remove();

  static void Fields(engine::FieldList<SimBuildCo>& f);

 private:
  bool owned_ = false;
};

/// The main building: clicking it opens or closes the settlement panel.
class 主城 : public SimBuildCo {
  LH_COMPONENT(主城, SimBuildCo)
 public:
  void OnClick() override;
};

/// Housing: placing it raises the worker limit by its `buildHp`, truncated.
class 住房 : public SimBuildCo {
  LH_COMPONENT(住房, SimBuildCo)
 public:
  void GenStart() override;
};

/// The pasture: clicking it opens or closes the animal panel and makes it the current pasture.
class 牧场 : public SimBuildCo {
  LH_COMPONENT(牧场, SimBuildCo)
 public:
  void OnClick() override;
};
