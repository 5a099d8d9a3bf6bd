/*
 * Hands out one shared campaign chain, built on first use, and turns a failed save write into an
 * exception.
 */
#include "support/Campaign.h"

#include <stdexcept>

namespace testsupport {

const CampaignChain& ShippedCampaign() {
  static const CampaignChain chain(LANEHOLD_SOURCE_CONTENT);
  return chain;
}

void PlantSave(const std::string& dataDir, const nlohmann::json& save) {
  if (!CampaignChain::PlantSave(dataDir, save)) throw std::runtime_error("cannot write the save into " + dataDir);
}

}  // namespace testsupport
