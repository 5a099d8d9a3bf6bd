#pragma once
/// The settlement grid: reads the rows and cells laid out under `GridGo` on its first frame and
/// finds cells by world position or by cell coordinates.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "game/sim/SimGrid.h"

class SimGridMgr : public engine::Component {
  LH_COMPONENT(SimGridMgr)
 public:
  /// The settlement grid of the running scene (set on creation; null once it is gone).
  static inline engine::Ref<SimGridMgr> instance;

  engine::Ref<engine::GameObject> GridGo;  ///< children are the rows, their children the cells
  std::vector<engine::Ref<engine::GameObject>> gridRowList;
  std::vector<std::shared_ptr<SimGrid>> GridList;  ///< row by row, in child order

  void Awake() override;
  void Start() override;

  /// Builds `GridList` from the scene (once; later calls do nothing).
  void GetGrid();
  /// The first cell whose world x and y each lie within 1 of `pos`, or null.
  std::shared_ptr<SimGrid> GetGridByPos(engine::Vec3 pos) const;
  /// The first cell with these coordinates, or null.
  std::shared_ptr<SimGrid> GetGridByGridPos(engine::Vec2 v) const;
  /// The cells of one row, in `GridList` order.
  std::vector<std::shared_ptr<SimGrid>> GetGridByRow(float row) const;

  static void Fields(engine::FieldList<SimGridMgr>& f);

 private:
  bool read_ = false;
  /// Cell coordinates to the first cell that has them.
  std::map<std::pair<float, float>, std::shared_ptr<SimGrid>> byGridPos_;
};
