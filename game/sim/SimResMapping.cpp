/*
 * Answers lookups between buildings, work and resources by scanning one table's rows in order.
 * Lists keep that order and may repeat a value that several rows give.
 */
#include "game/sim/SimResMapping.h"

#include <algorithm>

std::vector<SimResType> BuildToRes(const SimResTypeConf& table, SimBuildType build) {
  std::vector<SimResType> out;
  for (auto& row : table.simResTypeList)
    if (std::find(row.buildTypeList.begin(), row.buildTypeList.end(), build) != row.buildTypeList.end())
      out.push_back(row.resType);
  return out;
}

std::vector<SimBuildType> WorkToBuild(const SimResTypeConf& table, SimWorkType work) {
  std::vector<SimBuildType> out;
  for (auto& row : table.simResTypeList)
    if (row.simWorkType == work) out.insert(out.end(), row.buildTypeList.begin(), row.buildTypeList.end());
  return out;
}

SimResType WorkToRes(const SimResTypeConf& table, SimWorkType work) {
  // Stays 黄金 when no row matches; when several do, the last one wins.
  SimResType res = SimResType::黄金;
  for (auto& row : table.simResTypeList)
    if (row.simWorkType == work) res = row.resType;
  return res;
}
