#pragma once
/// The settlement's cards as the settlement manager that creates them sees them: the building
/// card and the worker-kind card sit above the settlement (in cards) and are handed their kind
/// through these.
#include <memory>

#include "game/frame/records/SimBuildConf.h"
#include "game/frame/records/SimRoleConf.h"

class BuildCardSlot {
 public:
  virtual ~BuildCardSlot() = default;
  /// The building kind the card places; set before the card's first frame.
  virtual void SetSimBuildConf(std::shared_ptr<SimBuildConf> conf) = 0;
};

class SimRoleCardSlot {
 public:
  virtual ~SimRoleCardSlot() = default;
  /// The worker kind the card hires; set before the card's first frame.
  virtual void SetSimRoleConf(std::shared_ptr<SimRoleConf> conf) = 0;
};
