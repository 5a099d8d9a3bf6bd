#pragma once
/// Scenery shown only in some levels (a night sky, a tint): the object keeps itself active in the
/// listed levels and hides itself in every other one, on its first frame. It runs after the wave
/// spawner, whose first frame makes the running level available.
#include <vector>

#include "engine/Component.h"

class LevelLookCo : public engine::Component {
  LH_COMPONENT(LevelLookCo)
 public:
  std::vector<int> levelIdList;  ///< the `levelId`s of the levels that show this object

  void Start() override;

  static void Fields(engine::FieldList<LevelLookCo>& f);
};
