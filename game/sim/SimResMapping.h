#pragma once
/// The three questions the settlement asks the resource table, rows read in list order.
#include <vector>

#include "game/frame/records/Enums.h"
#include "game/frame/records/SimResTypeConf.h"

/// The resource of every row whose building kinds include `build`, in row order.
std::vector<SimResType> BuildToRes(const SimResTypeConf& table, SimBuildType build);
/// The building kinds of every row of work `work`, concatenated in row order (repeats kept).
std::vector<SimBuildType> WorkToBuild(const SimResTypeConf& table, SimWorkType work);
/// The resource of the last row of work `work`; `黄金` when no row has it.
SimResType WorkToRes(const SimResTypeConf& table, SimWorkType work);
