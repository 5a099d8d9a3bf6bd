#pragma once
/// The target filter of a search: which kinds of unit, rows and directions it accepts.
#include <vector>

#include "engine/Types.h"
#include "game/frame/records/Enums.h"

struct SpecialConditions {
  LH_RECORD(SpecialConditions)
  bool find360 = false;        ///< targets in every direction, not only ahead
  bool findOtherRow = false;   ///< targets in other rows
  bool findFly = false;        ///< flying targets
  bool findGround = false;     ///< ground targets
  bool findInvisible = false;  ///< invisible targets (set by no shared rule)
  bool findPlane = false;      ///< a platform that carries another unit

  /// The conditions a skill's aim flags ask for (`无视目标` and `指定方向` play no part here).
  static SpecialConditions FromFlags(const std::vector<SkillAimDisType>& flags);

  static void Fields(engine::FieldList<SpecialConditions>& f);
};
